// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per user and desktop session. The first copy takes a lock and listens on a
// local socket in the user's private runtime folder; a later start finds the lock taken, asks the
// running copy to come to the front and ends before it creates a window or a settings object.
// The lock decides, so of two copies started at the same moment exactly one runs, and a socket
// is only ever removed by the copy holding the lock (it was left by one that crashed).
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ui/app/WakeSocket.h"

class QFileSystemWatcher;

namespace quantora {

class TWakeListener;

// The wake line carrying `conversion` (a conversion's text); the plain wake when it is empty.
QByteArray WakeMessageFor(const QByteArray& conversion);
// The conversion a wake line (without its line end) carries; empty when it carries none.
QByteArray CarriedConversion(const QByteArray& line);

class TSingleInstance {
  public:
    enum class TClaim {
        First,      // this copy runs and listens
        Woken,      // another copy runs and was asked to come to the front: end now
        NoAnswer,   // another copy holds the lock but does not answer: end now
        Unguarded,  // no private folder or no socket: this copy runs without the guard
    };

    // `key` names the socket and its lock in `folder`.
    TSingleInstance(QString folder, QString key);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // $XDG_RUNTIME_DIR when it is a folder of this user that nobody else may enter, else a
    // folder of that kind made in the temporary folder ("quantora-<user id>"); empty when
    // neither can be had. Without flock, the temporary folder itself.
    [[nodiscard]] static QString PrivateFolder();
    // QUANTORA_INSTANCE_KEY when set (tests keep their copies apart with it), else a name made
    // of the user id and the display and session this copy runs in.
    [[nodiscard]] static QString DefaultKey();

    // Decides, first thing, whether this copy runs. Waits a moment when the lock is taken by a
    // copy that is starting at the same time.
    // A later start sends `message` (a wake line) to the running copy.
    TClaim Claim(const QByteArray& message = WakeMessage);
    // `wake` runs whenever a later copy starts, with the conversion its wake line carries
    // (empty when none).
    void OnWake(std::function<void(const QByteArray& conversion)> wake);
    void OnWake(const std::function<void()>& wake);
    // The socket's path.
    [[nodiscard]] QString SocketPath() const;

  private:
    // The lock as the system holds it, with what it needs to tell the files this copy owns; one
    // implementation per system (SingleInstanceUnix.cpp, SingleInstanceLockFile.cpp).
    struct TLock;
    struct TLockRelease {
        void operator()(TLock* lock) const;
    };

    // This copy holds the lock: it listens and keeps its claim (Unguarded when it cannot).
    TClaim TakeOver();
    // Listens on the socket, replacing whatever is at its path; false when it cannot.
    bool Listen();
    // Makes the lock in the folder; false when it cannot be made.
    bool OpenLock();
    // Takes the lock unless another copy holds it.
    bool TakeLock();
    // From now on a lock or socket removed or replaced while this copy runs is taken back.
    void WatchTheClaim();
    [[nodiscard]] QString LockPath() const;
    // The user this copy runs for, as a part of the key.
    [[nodiscard]] static QString UserId();

    QString folder_;
    QString key_;
    std::unique_ptr<TLock, TLockRelease> lock_;
    std::unique_ptr<TWakeListener> listener_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    std::function<void(const QByteArray&)> wake_;
};

}  // namespace quantora
