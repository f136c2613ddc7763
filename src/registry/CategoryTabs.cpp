// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/CategoryTabs.h"

#include <algorithm>
#include <stdexcept>

#include "registry/Names.h"

namespace quantora {

bool TabTextLess(std::string_view a, std::string_view b) {
    if (NameLess(a, b)) {
        return true;
    }
    if (NameLess(b, a)) {
        return false;
    }
    return a < b;
}

void TCategoryTabs::SetTabIndex(int index) {
    if (index == tabIndex_ || index < 0 || index >= Count()) {
        return;
    }
    if (observer_ != nullptr) {
        observer_->CurrentTabChanging(index);
    }
    tabIndex_ = index;
}

int TCategoryTabs::IndexOf(std::string_view text) const {
    for (int i = 0; i < Count(); ++i) {
        if (SameName(texts_[static_cast<std::size_t>(i)], text)) {
            return i;
        }
    }
    return -1;
}

void TCategoryTabs::Append(const std::string& text) {
    texts_.push_back(text);
    if (tabIndex_ < 0) {
        tabIndex_ = 0;
    }
    NotifyChanged();
}

void TCategoryTabs::Remove(std::string_view text) {
    const int index = IndexOf(text);
    if (index < 0) {
        return;
    }
    texts_.erase(texts_.begin() + index);
    if (tabIndex_ >= Count()) {
        tabIndex_ = Count() - 1;
    }
    NotifyChanged();
}

void TCategoryTabs::Rename(int index, const std::string& text) {
    texts_.at(static_cast<std::size_t>(index)) = text;
    NotifyChanged();
}

void TCategoryTabs::Exchange(int a, int b) {
    std::swap(texts_.at(static_cast<std::size_t>(a)), texts_.at(static_cast<std::size_t>(b)));
    NotifyChanged();
}

void TCategoryTabs::SetOrder(const std::vector<std::string>& texts) {
    if (texts.size() != texts_.size() ||
        !std::is_permutation(texts.begin(), texts.end(), texts_.begin())) {
        throw std::invalid_argument("the new tab order must hold the same categories");
    }
    texts_ = texts;
    NotifyChanged();
}

void TCategoryTabs::Sort() {
    std::stable_sort(texts_.begin(), texts_.end(),
                     [](const std::string& a, const std::string& b) { return TabTextLess(a, b); });
    NotifyChanged();
    SetTabIndex(0);
    if (observer_ != nullptr) {
        observer_->TabsSorted();
    }
}

void TCategoryTabs::NotifyChanged() {
    if (observer_ != nullptr) {
        observer_->TabsChanged();
    }
}

}  // namespace quantora
