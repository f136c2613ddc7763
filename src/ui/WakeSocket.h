// The local socket through which a later start asks the running copy to come to the front: one
// connection carries one line. A plain Unix-domain socket where the system has one (so the window
// does not load QtNetwork and the libraries it brings along), Qt's local socket elsewhere.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace quantora {

inline constexpr char WakeMessage[] = "front\n";

class TWakeListener {
  public:
    // Listens at `path`, replacing whatever is there, so only the copy that holds the lock may
    // call it. `wake` runs on the event loop whenever a line arrives. Null when it cannot
    // listen there (a path too long for a socket address among the reasons).
    static std::unique_ptr<TWakeListener> Listen(const QString& path, std::function<void()> wake);
    virtual ~TWakeListener() = default;
};

// Sends the wake message to the copy listening at `path`, waiting at most `waitMilliseconds` for
// it to be taken; false when nobody listens there.
bool SendWake(const QString& path, int waitMilliseconds);

}  // namespace quantora
