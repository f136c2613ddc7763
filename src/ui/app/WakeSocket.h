// SPDX-License-Identifier: GPL-3.0-or-later
// The local socket through which a later start asks the running copy to come to the front: one
// connection carries one line, "front", or "front", a tab and a conversion for the window to show
// (the desktop's search opens the window on one). A plain Unix-domain socket where the system has
// one (so the window does not load QtNetwork and the libraries it brings along), Qt's local socket
// elsewhere.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace quantora {

inline constexpr char WakeMessage[] = "front\n";
// What the running copy answers each line with, so a later start knows it was heard.
inline constexpr char WakeAnswer[] = "ok\n";
// A line longer than this is no wake: the connection is dropped.
inline constexpr qsizetype MaxWakeLine = 4096;

class TWakeListener {
  public:
    // Listens at `path`, replacing whatever is there, so only the copy that holds the lock may
    // call it. `wake` runs on the event loop with each line that arrives (without its line end).
    // Null when it cannot listen there (a path too long for a socket address among the reasons).
    static std::unique_ptr<TWakeListener> Listen(const QString& path,
                                                 std::function<void(const QByteArray&)> wake);
    virtual ~TWakeListener() = default;
};

// Sends the wake line `message` to the copy listening at `path`, waiting at most
// `waitMilliseconds` for it to be taken; false when nobody listens there.
[[nodiscard]] bool SendWake(const QString& path, int waitMilliseconds,
                            const QByteArray& message = WakeMessage);

}  // namespace quantora
