// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DeadSocket.h"

#include <QFile>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quantora::test {

bool LeaveDeadSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int leftover = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        bind(leftover, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(leftover);
    return bound;
}

}  // namespace quantora::test
