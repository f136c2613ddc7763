#include "ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QThread>

#include "ui/WakeSocket.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quantora {
namespace {

constexpr int WaitMilliseconds = 1000;
// How long a later copy waits for the copy that holds the lock to answer.
constexpr int AnswerAttempts = 20;

#ifdef Q_OS_UNIX
// A real folder (no link) of this user that no other account may enter.
bool IsPrivateFolder(const QString& path) {
    struct stat status {};
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}
#endif

}  // namespace

TSingleInstance::TSingleInstance(QString folder, QString key)
    : folder_(std::move(folder)), key_(std::move(key)) {}

TSingleInstance::~TSingleInstance() {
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
    const QString own = QDir::tempPath() + "/quantora-" + QString::number(getuid());
    mkdir(QFile::encodeName(own).constData(), 0700);
    // Made by someone else first, or with other permissions: not ours to use.
    return IsPrivateFolder(own) ? own : QString();
#else
    return QDir::tempPath();
#endif
}

QString TSingleInstance::DefaultKey() {
    if (qEnvironmentVariableIsSet("QUANTORA_INSTANCE_KEY")) {
        return qEnvironmentVariable("QUANTORA_INSTANCE_KEY");
    }
    // Two desktop sessions of one user each get their own copy.
    const QByteArray session = QGuiApplication::platformName().toUtf8() + '\n' +
                               qgetenv("WAYLAND_DISPLAY") + '\n' + qgetenv("DISPLAY") + '\n' +
                               qgetenv("XDG_SESSION_ID");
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
    const QByteArray lockPath = QFile::encodeName(folder_ + "/" + key_ + ".lock");
    lock_ = open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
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
        // Only the holder of the lock gets here: a socket left behind is one that nobody answers.
        listener_ = TWakeListener::Listen(SocketPath(), [this](const QByteArray& line) {
            if (wake_) {
                wake_(CarriedConversion(line));
            }
        });
        return listener_ ? TClaim::First : TClaim::Unguarded;
    }
    // The copy that holds the lock may still be on its way to listening.
    for (int attempt = 0; attempt < AnswerAttempts; ++attempt) {
        if (SendWake(SocketPath(), WaitMilliseconds, message)) {
            return TClaim::Woken;
        }
        QThread::msleep(100);
    }
    // It holds the lock but does not answer: running a second copy would still lose settings.
    return TClaim::NoAnswer;
}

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
