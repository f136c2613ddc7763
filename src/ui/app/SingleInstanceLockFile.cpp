// SPDX-License-Identifier: GPL-3.0-or-later
// The single copy's lock where the system has no flock: Qt's lock file in the temporary folder,
// beside a socket that is a named pipe of the user's session.
#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QLockFile>

namespace quantora {

struct TSingleInstance::TLock {
    explicit TLock(const QString& path) : File(path) { File.setStaleLockTime(0); }
    QLockFile File;
};

void TSingleInstance::TLockRelease::operator()(TLock* lock) const {
    delete lock;
}

QString TSingleInstance::PrivateFolder() {
    return QDir::tempPath();
}

QString TSingleInstance::UserId() {
    return qEnvironmentVariable("USERNAME");
}

QString TSingleInstance::SocketPath() const {
    return key_;
}

bool TSingleInstance::OpenLock() {
    lock_.reset(new TLock(LockPath()));
    return true;
}

bool TSingleInstance::TakeLock() {
    return lock_->File.tryLock(0);
}

void TSingleInstance::WatchTheClaim() {
    // The lock file is not taken back here; the watcher only ends the answering.
    watcher_ = std::make_unique<QFileSystemWatcher>();
}

}  // namespace quantora
