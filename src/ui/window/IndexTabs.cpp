// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/IndexTabs.h"

#include <QWheelEvent>

namespace quantora {

void TIndexTabs::SetCaptions(const QStringList& captions) {
    filling_ = true;
    while (count() > captions.size()) {
        removeTab(count() - 1);
    }
    for (int t = 0; t < captions.size(); ++t) {
        if (t < count()) {
            setTabText(t, captions[t]);
        } else {
            addTab(captions[t]);
        }
    }
    filling_ = false;
    // Renaming the last tab again lays the tabs out at their true sizes.
    if (!captions.isEmpty()) {
        setTabText(count() - 1, captions.back());
    }
}

QSize TIndexTabs::tabSizeHint(int index) const {
    return filling_ ? QSize(1, 1) : QTabBar::tabSizeHint(index);
}

void TIndexTabs::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

}  // namespace quantora
