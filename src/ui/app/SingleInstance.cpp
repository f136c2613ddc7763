// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QThread>

#include "ui/app/WakeSocket.h"

namespace quantora {
namespace {

constexpr int WaitMilliseconds = 1000;
// How long a later copy keeps asking the copy that holds the lock before it says that copy does
// not answer.
constexpr qint64 AnswerMilliseconds = 6000;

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
    return "quantora-" + UserId() + "-" + QString::fromLatin1(hash.toHex().left(16));
}

QString TSingleInstance::LockPath() const {
    return folder_ + "/" + key_ + ".lock";
}

TSingleInstance::TClaim TSingleInstance::Claim(const QByteArray& message) {
    if (folder_.isEmpty() || !OpenLock()) {
        return TClaim::Unguarded;
    }
    if (TakeLock()) {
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
        // The copy that held it has ended since: this one runs in its place.
        if (TakeLock()) {
            return TakeOver();
        }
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
    return listener_ != nullptr;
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
