// SPDX-License-Identifier: GPL-3.0-or-later
// The wake socket as Qt's local socket, for systems without the plain Unix one.
#include "ui/app/WakeSocket.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace quantora {
namespace {

class TLocalListener final : public TWakeListener {
  public:
    explicit TLocalListener(std::function<void(const QByteArray&)> wake) : wake_(std::move(wake)) {
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
            while (QLocalSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket,
                                 &QObject::deleteLater);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    const qsizetype end = socket->peek(MaxWakeLine + 1).indexOf('\n');
                    if (end >= 0) {
                        const QByteArray line = socket->read(end + 1).left(end);
                        socket->readAll();
                        // Heard: the later start ends only on this answer.
                        socket->write(WakeAnswer);
                        socket->flush();
                        wake_(line);
                    } else if (socket->bytesAvailable() > MaxWakeLine) {
                        socket->write(WakeAnswer);
                        socket->flush();
                        socket->disconnectFromServer();
                    }
                });
            }
        });
    }

    bool Start(const QString& path) {
        QLocalServer::removeServer(path);
        return server_.listen(path);
    }

  private:
    std::function<void(const QByteArray&)> wake_;
    QLocalServer server_;  // after `wake_`: its connections go first
};

}  // namespace

std::unique_ptr<TWakeListener> TWakeListener::Listen(const QString& path,
                                                     std::function<void(const QByteArray&)> wake) {
    auto listener = std::make_unique<TLocalListener>(std::move(wake));
    if (!listener->Start(path)) {
        return nullptr;
    }
    return listener;
}

bool SendWake(const QString& path, int waitMilliseconds, const QByteArray& message) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(waitMilliseconds)) {
        return false;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(waitMilliseconds)) {
        return false;
    }
    // Taken only when the running copy says so, not when a stopped or hung one is queued.
    while (socket.bytesAvailable() < static_cast<qint64>(sizeof WakeAnswer - 1)) {
        if (!socket.waitForReadyRead(waitMilliseconds)) {
            return false;
        }
    }
    return socket.read(sizeof WakeAnswer - 1) == WakeAnswer;
}

}  // namespace quantora
