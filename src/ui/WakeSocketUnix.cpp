// The wake socket as a plain Unix-domain stream socket, watched by the event loop: nothing reads
// or waits on it in the window's thread until it is ready.
#include "ui/WakeSocket.h"

#include <QFile>
#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quantora {
namespace {

// Owns one file descriptor.
class TDescriptor {
  public:
    explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
    TDescriptor(TDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    TDescriptor& operator=(TDescriptor&&) = delete;
    ~TDescriptor() { Close(); }

    int Get() const { return descriptor_; }
    bool Valid() const { return descriptor_ >= 0; }
    void Close() {
        if (descriptor_ >= 0) {
            close(descriptor_);
            descriptor_ = -1;
        }
    }

  private:
    int descriptor_;
};

// The socket address of `path`; none when the path with its closing zero does not fit in one.
std::optional<sockaddr_un> AddressOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || name.contains('\0') ||
        name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    return address;
}

const sockaddr* Generic(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

TDescriptor StreamSocket() {
    return TDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// One later start's connection: read as its data comes, closed at its end.
class TConnection : public QObject {
  public:
    // `wake` belongs to the listener, the parent, which outlives its connections.
    TConnection(TDescriptor descriptor, const std::function<void(const QByteArray&)>& wake,
                QObject* parent)
        : QObject(parent),
          descriptor_(std::move(descriptor)),
          wake_(wake),
          notifier_(descriptor_.Get(), QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &TConnection::Read);
    }

  private:
    void Read() {
        char buffer[64];
        const ssize_t count = read(descriptor_.Get(), buffer, sizeof buffer);
        if (count > 0) {
            line_.append(buffer, count);
            const qsizetype end = line_.indexOf('\n');
            if (end >= 0) {
                // Bringing the window to the front runs the event loop, which may end this
                // connection: nothing of it is touched after this.
                const QByteArray line = line_.left(end);
                line_.clear();
                wake_(line);
                return;
            }
            if (line_.size() <= MaxWakeLine) {
                return;
            }
        }
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        // Ended or failed: nothing more comes on it.
        notifier_.setEnabled(false);
        descriptor_.Close();
        deleteLater();
    }

    TDescriptor descriptor_;
    const std::function<void(const QByteArray&)>& wake_;
    QByteArray line_;           // what came of the line so far
    QSocketNotifier notifier_;  // after the descriptor: it goes first
};

class TUnixListener final : public QObject, public TWakeListener {
  public:
    TUnixListener(TDescriptor descriptor, QByteArray path,
                  std::function<void(const QByteArray&)> wake)
        : descriptor_(std::move(descriptor)),
          path_(std::move(path)),
          wake_(std::move(wake)),
          notifier_(descriptor_.Get(), QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &TUnixListener::Accept);
    }
    // The connections still open are children and close with it.
    ~TUnixListener() override { unlink(path_.constData()); }

  private:
    void Accept() {
        TDescriptor connection(
            accept4(descriptor_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (connection.Valid()) {
            new TConnection(std::move(connection), wake_, this);
        }
    }

    TDescriptor descriptor_;
    QByteArray path_;
    std::function<void(const QByteArray&)> wake_;
    QSocketNotifier notifier_;
};

}  // namespace

std::unique_ptr<TWakeListener> TWakeListener::Listen(const QString& path,
                                                     std::function<void(const QByteArray&)> wake) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        return nullptr;
    }
    TDescriptor descriptor = StreamSocket();
    unlink(address->sun_path);
    if (!descriptor.Valid() || bind(descriptor.Get(), Generic(*address), sizeof *address) != 0) {
        return nullptr;
    }
    if (listen(descriptor.Get(), SOMAXCONN) != 0) {
        unlink(address->sun_path);
        return nullptr;
    }
    return std::make_unique<TUnixListener>(std::move(descriptor), address->sun_path,
                                           std::move(wake));
}

bool SendWake(const QString& path, int waitMilliseconds, const QByteArray& message) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    const TDescriptor descriptor = StreamSocket();
    // Does not wait: a full queue of connections counts as no answer this time.
    if (!address || !descriptor.Valid() ||
        ::connect(descriptor.Get(), Generic(*address), sizeof *address) != 0) {
        return false;
    }
    // A wake line fits in the socket's buffer: one send takes it whole.
    pollfd writable{descriptor.Get(), POLLOUT, 0};
    const auto length = static_cast<ssize_t>(message.size());
    return poll(&writable, 1, waitMilliseconds) == 1 &&
           send(descriptor.Get(), message.constData(), static_cast<size_t>(length), MSG_NOSIGNAL) ==
               length;
}

}  // namespace quantora
