// SPDX-License-Identifier: GPL-3.0-or-later
// The category order: the texts of the index tabs and the current tab. It is the selection model
// of the main window even while the tabs are hidden; the window observes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TCategoryTabsObserver {
  public:
    virtual ~TCategoryTabsObserver() = default;
    // Tabs were added, removed, renamed or reordered.
    virtual void TabsChanged() {}
    // Another tab is about to become current (the model still reports the old one).
    virtual void CurrentTabChanging(int /*newIndex*/) {}
    // The tabs were put in alphabetical order and tab 0 made current.
    virtual void TabsSorted() {}
};

class TCategoryTabs {
  public:
    const std::vector<std::string>& Texts() const { return texts_; }
    int Count() const { return static_cast<int>(texts_.size()); }
    const std::string& Text(int index) const { return texts_.at(static_cast<std::size_t>(index)); }

    // Current tab position, -1 while there are no tabs.
    int TabIndex() const { return tabIndex_; }
    // Setting the position it already has does nothing; another valid position first tells the
    // observer, then becomes current.
    void SetTabIndex(int index);

    // First tab whose text equals `text` ignoring case, or -1.
    [[nodiscard]] int IndexOf(std::string_view text) const;

    void Append(const std::string& text);
    void Remove(std::string_view text);
    void Rename(int index, const std::string& text);
    void Exchange(int a, int b);
    // Replaces the order with `texts`, which must hold the same names.
    void SetOrder(const std::vector<std::string>& texts);
    // Alphabetical order ignoring case, then tab 0 current.
    void Sort();

    void SetObserver(TCategoryTabsObserver* observer) { observer_ = observer; }

  private:
    void NotifyChanged();

    std::vector<std::string> texts_;
    int tabIndex_ = -1;
    TCategoryTabsObserver* observer_ = nullptr;
};

// The tabs' comparison: case ignored, then the exact text as a tie-breaker.
[[nodiscard]] bool TabTextLess(std::string_view a, std::string_view b);

}  // namespace quantora
