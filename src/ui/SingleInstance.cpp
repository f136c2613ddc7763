#include "ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace quantora {
namespace {

constexpr char WakeMessage[] = "front\n";
constexpr int WaitMilliseconds = 1000;

}  // namespace

TSingleInstance::TSingleInstance(QString key) : key_(std::move(key)) {}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::DefaultKey() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = qEnvironmentVariable("USERNAME");
    }
    const QByteArray hash = QCryptographicHash::hash(user.toUtf8(), QCryptographicHash::Sha1);
    return "Quantora-" + QString::fromLatin1(hash.toHex().left(16));
}

bool TSingleInstance::SignalRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(key_);
    if (!socket.waitForConnected(WaitMilliseconds)) {
        return false;
    }
    socket.write(WakeMessage);
    socket.waitForBytesWritten(WaitMilliseconds);
    socket.disconnectFromServer();
    return true;
}

bool TSingleInstance::Listen(std::function<void()> wake) {
    wake_ = std::move(wake);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(key_)) {
        // A copy that crashed leaves its socket file behind; nobody answered on it.
        QLocalServer::removeServer(key_);
        if (!server_->listen(key_)) {
            return false;
        }
    }
    connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains('\n') && wake_) {
                    wake_();
                }
            });
        }
    });
    return true;
}

}  // namespace quantora
