// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include "ui/app/WakeSocket.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quantora {
namespace {

constexpr int WaitMilliseconds = 1000;
// How long a later copy keeps asking the copy that holds the lock before it says that copy does
// not answer.
constexpr qint64 AnswerMilliseconds = 6000;

#ifdef Q_OS_UNIX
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

// The file at `path`, as its device and inode; none when nothing is there.
TSingleInstance::TFileId FileAt(const QString& path) {
    struct stat there {};
    if (lstat(QFile::encodeName(path).constData(), &there) != 0) {
        return {};
    }
    return {static_cast<unsigned long long>(there.st_dev),
            static_cast<unsigned long long>(there.st_ino)};
}

TSingleInstance::TFileId FileOf(int descriptor) {
    struct stat held {};
    if (fstat(descriptor, &held) != 0) {
        return {};
    }
    return {static_cast<unsigned long long>(held.st_dev),
            static_cast<unsigned long long>(held.st_ino)};
}
#endif

// The display's name as one screen has it: ":8", ":8.0" and "unix:8" are one display.
QByteArray DisplayOfScreen(QByteArray display) {
    if (display.startsWith("unix:")) {
        display.remove(0, 4);
    }
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.indexOf('.', colon + 1);
    if (colon >= 0 && dot > colon) {
        display.truncate(dot);
    }
    return display;
}

}  // namespace

TSingleInstance::TSingleInstance(QString folder, QString key)
    : folder_(std::move(folder)), key_(std::move(key)) {}

TSingleInstance::~TSingleInstance() {
    watcher_.reset();   // its own removal of the socket is no loss to take back
    listener_.reset();  // while the lock is still held: it removes the socket
#ifdef Q_OS_UNIX
    if (lock_ >= 0) {
        close(lock_);
    }
#endif
}

QString TSingleInstance::PrivateFolder() {
#ifdef Q_OS_UNIX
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
#else
    return QDir::tempPath();
#endif
}

QString TSingleInstance::DefaultKey() {
    if (qEnvironmentVariableIsSet("QUANTORA_INSTANCE_KEY")) {
        return qEnvironmentVariable("QUANTORA_INSTANCE_KEY");
    }
    // Two desktop sessions of one user each get their own copy; every way of naming one
    // desktop gives the same key, so two copies never share one settings file there. The login
    // session counts only without a display (a terminal opened over ssh has a session of its
    // own on the same desktop).
    QByteArray session = qgetenv("WAYLAND_DISPLAY") + '\n' + DisplayOfScreen(qgetenv("DISPLAY"));
    if (session == "\n") {
        session += qgetenv("XDG_SESSION_ID");
    }
    const QByteArray hash = QCryptographicHash::hash(session, QCryptographicHash::Sha1);
#ifdef Q_OS_UNIX
    const QString user = QString::number(getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    return "quantora-" + user + "-" + QString::fromLatin1(hash.toHex().left(16));
}

QString TSingleInstance::SocketPath() const {
#ifdef Q_OS_UNIX
    return folder_ + "/" + key_;
#else
    return key_;  // a named pipe of this user's session
#endif
}

TSingleInstance::TClaim TSingleInstance::Claim(const QByteArray& message) {
    if (folder_.isEmpty()) {
        return TClaim::Unguarded;
    }
#ifdef Q_OS_UNIX
    lock_ = OpenLock();
    if (lock_ < 0) {
        return TClaim::Unguarded;
    }
    // Held for the life of this copy; the system releases it however the copy ends.
    const bool first = flock(lock_, LOCK_EX | LOCK_NB) == 0;
#else
    lockFile_ = std::make_unique<QLockFile>(folder_ + "/" + key_ + ".lock");
    lockFile_->setStaleLockTime(0);
    const bool first = lockFile_->tryLock(0);
#endif
    if (first) {
        return TakeOver();
    }
    // The copy that holds the lock may still be on its way to listening, or ending.
    QElapsedTimer asking;
    asking.start();
    while (!asking.hasExpired(AnswerMilliseconds)) {
        if (SendWake(SocketPath(), WaitMilliseconds, message)) {
            return TClaim::Woken;
        }
        QThread::msleep(100);
#ifdef Q_OS_UNIX
        // The copy that held it has ended since: this one runs in its place.
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
            return TakeOver();
        }
#endif
    }
    // It holds the lock but does not answer: running a second copy would still lose settings.
    return TClaim::NoAnswer;
}

TSingleInstance::TClaim TSingleInstance::TakeOver() {
    // Only the holder of the lock gets here: a socket left behind is one that nobody answers.
    if (!Listen()) {
        return TClaim::Unguarded;
    }
    WatchTheClaim();
    // An ending copy answers no more: a later start then waits for the lock and runs instead
    // of waking a window that is going away.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, watcher_.get(), [this] {
        watcher_.reset();
        listener_.reset();
    });
    return TClaim::First;
}

bool TSingleInstance::Listen() {
    listener_.reset();  // first, since it removes what is at its path as it goes
    listener_ = TWakeListener::Listen(SocketPath(), [this](const QByteArray& line) {
        if (wake_) {
            wake_(CarriedConversion(line));
        }
    });
#ifdef Q_OS_UNIX
    socket_ = listener_ ? FileAt(SocketPath()) : TFileId{};
#endif
    return listener_ != nullptr;
}

#ifdef Q_OS_UNIX
QString TSingleInstance::LockPath() const {
    return folder_ + "/" + key_ + ".lock";
}

int TSingleInstance::OpenLock() const {
    return open(QFile::encodeName(LockPath()).constData(),
                O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

void TSingleInstance::WatchTheClaim() {
    watcher_ = std::make_unique<QFileSystemWatcher>(QStringList{folder_});
    // A lock or socket removed while this copy runs would let a later start run beside it.
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged,
                     [this] { KeepTheClaim(); });
}

void TSingleInstance::KeepTheClaim() {
    if (FileOf(lock_) != FileAt(LockPath())) {
        const int fresh = OpenLock();
        if (fresh >= 0 && flock(fresh, LOCK_EX | LOCK_NB) == 0) {
            close(lock_);
            lock_ = fresh;
        } else if (fresh >= 0) {
            // A later start took the new lock first: the socket there is its own.
            close(fresh);
            return;
        }
    }
    if (FileAt(SocketPath()) != socket_) {
        Listen();
    }
}
#else
void TSingleInstance::WatchTheClaim() {
    // The lock file of this system is not taken back; the watcher only ends the answering.
    watcher_ = std::make_unique<QFileSystemWatcher>();
}
#endif

void TSingleInstance::OnWake(std::function<void(const QByteArray& conversion)> wake) {
    wake_ = std::move(wake);
}

void TSingleInstance::OnWake(const std::function<void()>& wake) {
    wake_ = [wake](const QByteArray&) { wake(); };
}

QByteArray WakeMessageFor(const QByteArray& conversion) {
    return conversion.isEmpty() ? QByteArray(WakeMessage) : "front\t" + conversion + "\n";
}

QByteArray CarriedConversion(const QByteArray& line) {
    return line.startsWith("front\t") ? line.mid(6) : QByteArray();
}

}  // namespace quantora
