// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/GuardedApplication.h"

#include "ui/common/ErrorGuard.h"

namespace quantora {

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // The event counts as not handled when its handler threw.
    Guarded(nullptr, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace quantora
