// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/ExitSignals.h"

#include <QApplication>
#include <QToolBar>

namespace quantora {

void CloseWindowsToEnd() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QToolBar*>(window) == nullptr) {
            window->close();
        }
    }
}

}  // namespace quantora
