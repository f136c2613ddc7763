// SPDX-License-Identifier: GPL-3.0-or-later
// For the start-up measurement: with QUANTORA_QUIT_AFTER_SHOW set, once the event loop runs (the
// first window is on the screen) the program tells when (wall clock, milliseconds since the
// epoch) on standard output and ends. Header only, so the bare Qt window it is measured against
// reports the same way.
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <cstdio>

namespace quantora {

inline void QuitAfterShowWhenAsked(QCoreApplication& application) {
    if (!qEnvironmentVariableIsSet("QUANTORA_QUIT_AFTER_SHOW")) {
        return;
    }
    QMetaObject::invokeMethod(
        &application,
        [] {
            std::printf("shown %lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

}  // namespace quantora
