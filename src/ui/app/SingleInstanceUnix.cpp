// SPDX-License-Identifier: GPL-3.0-or-later
// The single copy's lock where the system has flock: held by a descriptor the system releases
// however the copy ends, in a folder only this user may enter, and taken back (with the socket)
// when someone removes or replaces its file while this copy runs.
#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quantora {
namespace {

// A file as the system knows it, to tell whether a path still names the file this copy holds.
struct TFileId {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    bool operator==(const TFileId&) const = default;
};

TFileId IdOf(const struct stat& status) {
    return {static_cast<unsigned long long>(status.st_dev),
            static_cast<unsigned long long>(status.st_ino)};
}

// The file at `path`; none when nothing is there.
TFileId FileAt(const QString& path) {
    struct stat there {};
    return lstat(QFile::encodeName(path).constData(), &there) == 0 ? IdOf(there) : TFileId{};
}

TFileId FileOf(int descriptor) {
    struct stat held {};
    return fstat(descriptor, &held) == 0 ? IdOf(held) : TFileId{};
}

// A real folder (no link) of this user that no other account may enter.
bool IsPrivateFolder(const QString& path) {
    struct stat status {};
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

// `path` made as a folder only this user may enter, unless it is one already; empty when it
// cannot be had (another account made it first, or with other permissions).
QString MadePrivate(const QString& path) {
    mkdir(QFile::encodeName(path).constData(), 0700);
    return IsPrivateFolder(path) ? path : QString();
}

int OpenLockAt(const QString& path) {
    return open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                0600);
}

}  // namespace

struct TSingleInstance::TLock {
    explicit TLock(int descriptor) : Descriptor(descriptor) {}
    ~TLock() {
        if (Descriptor >= 0) {
            close(Descriptor);
        }
    }
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;

    int Descriptor;
    TFileId Socket;  // the socket this copy listens on
};

void TSingleInstance::TLockRelease::operator()(TLock* lock) const {
    delete lock;
}

QString TSingleInstance::PrivateFolder() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime)) {
        return runtime;
    }
    QString own = MadePrivate(QDir::tempPath() + "/quantora-" + QString::number(getuid()));
    if (!own.isEmpty()) {
        return own;
    }
    // Another account made that name first: a folder in the user's own cache instead, where no
    // other account can make anything, one per machine for a home shared between machines.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) {
        cache = QDir::homePath() + "/.cache";
    }
    QDir().mkpath(cache + "/Quantora");
    return MadePrivate(cache + "/Quantora/runtime-" + QSysInfo::machineHostName());
}

QString TSingleInstance::UserId() {
    return QString::number(getuid());
}

QString TSingleInstance::SocketPath() const {
    return folder_ + "/" + key_;
}

bool TSingleInstance::OpenLock() {
    lock_.reset(new TLock(OpenLockAt(LockPath())));
    return lock_->Descriptor >= 0;
}

bool TSingleInstance::TakeLock() {
    // Held for the life of this copy; the system releases it however the copy ends.
    return flock(lock_->Descriptor, LOCK_EX | LOCK_NB) == 0;
}

void TSingleInstance::WatchTheClaim() {
    lock_->Socket = FileAt(SocketPath());
    watcher_ = std::make_unique<QFileSystemWatcher>(QStringList{folder_});
    // A lock or socket removed while this copy runs would let a later start run beside it.
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, [this] {
        if (FileOf(lock_->Descriptor) != FileAt(LockPath())) {
            const int fresh = OpenLockAt(LockPath());
            if (fresh >= 0 && flock(fresh, LOCK_EX | LOCK_NB) == 0) {
                close(lock_->Descriptor);
                lock_->Descriptor = fresh;
            } else if (fresh >= 0) {
                // A later start took the new lock first: the socket there is its own.
                close(fresh);
                return;
            }
        }
        if (FileAt(SocketPath()) != lock_->Socket) {
            lock_->Socket = Listen() ? FileAt(SocketPath()) : TFileId{};
        }
    });
}

}  // namespace quantora
