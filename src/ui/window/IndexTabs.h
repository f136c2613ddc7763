// SPDX-License-Identifier: GPL-3.0-or-later
// The category index tabs below the lists.
#pragma once

#include <QStringList>
#include <QTabBar>

namespace quantora {

class TIndexTabs final : public QTabBar {
    Q_OBJECT

  public:
    using QTabBar::QTabBar;

    // One tab for each caption, in order: tabs are added, removed or renamed to match.
    void SetCaptions(const QStringList& captions);

  protected:
    QSize tabSizeHint(int index) const override;
    // The wheel turned over the tabs (on the way to a list, say) changes no category: a category
    // is chosen by a click or a key.
    void wheelEvent(QWheelEvent* event) override;

  private:
    // While tabs are added no tab is measured: each addition lays out every tab (to see whether
    // the mouse is over the new one), and measuring all 39 at each of them cost more than the
    // rest of the window's start.
    bool filling_ = false;
};

}  // namespace quantora
