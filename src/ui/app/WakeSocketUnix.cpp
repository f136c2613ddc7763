// SPDX-License-Identifier: GPL-3.0-or-later
// The wake socket as a plain Unix-domain stream socket, watched by the event loop: nothing reads
// or waits on it in the window's thread until it is ready.
#include "ui/app/WakeSocket.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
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

// At most this many later starts are heard at once; more wait in the system's queue, so a
// process holding connections open can never take the descriptors the window needs to save.
constexpr int MaxConnections = 16;
// A connection that has sent no whole line by then is closed.
constexpr int IdleMilliseconds = 1000;
// After the system had no descriptor to spare, the listener waits this long before it tries again.
constexpr int BackOffMilliseconds = 200;

// The lines that came, handed to `wake` one after another. Bringing the window to the front runs
// the event loop, where more lines may come: they wait here instead of calling `wake` again
// inside it, so no flood of lines can nest calls until the stack runs out.
class TWakeQueue {
  public:
    explicit TWakeQueue(std::function<void(const QByteArray&)> wake) : wake_(std::move(wake)) {}

    void Deliver(QByteArray line) {
        if (pending_.size() < MaxConnections) {
            pending_.push_back(std::move(line));
        }
        if (delivering_) {
            return;
        }
        delivering_ = true;
        while (!pending_.empty()) {
            const QByteArray next = pending_.takeFirst();
            wake_(next);
        }
        delivering_ = false;
    }

  private:
    std::function<void(const QByteArray&)> wake_;
    QList<QByteArray> pending_;
    bool delivering_ = false;
};

// One later start's connection: its one line read as it comes, answered, then closed.
class TConnection : public QObject {
  public:
    // `queue` belongs to the listener, the parent, which outlives its connections.
    TConnection(TDescriptor descriptor, TWakeQueue& queue, QObject* parent)
        : QObject(parent),
          descriptor_(std::move(descriptor)),
          queue_(queue),
          notifier_(descriptor_.Get(), QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &TConnection::Read);
        idle_.setSingleShot(true);
        connect(&idle_, &QTimer::timeout, this, &TConnection::End);
        idle_.start(IdleMilliseconds);
    }

  private:
    void Read() {
        char buffer[256];
        const ssize_t count = read(descriptor_.Get(), buffer, sizeof buffer);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (count > 0) {
            line_.append(buffer, count);
            const qsizetype end = line_.indexOf('\n');
            if (end < 0 && line_.size() <= MaxWakeLine) {
                return;
            }
            // Heard, also when the line is longer than any wake: that one is dropped.
            [[maybe_unused]] const ssize_t sent = send(
                descriptor_.Get(), WakeAnswer, sizeof WakeAnswer - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            const QByteArray line = line_.left(end);
            End();
            if (end >= 0) {
                // Last: nothing of this connection is touched after it.
                queue_.Deliver(line);
            }
            return;
        }
        // Ended or failed: nothing more comes on it.
        End();
    }

    void End() {
        idle_.stop();
        notifier_.setEnabled(false);
        descriptor_.Close();
        deleteLater();
    }

    TDescriptor descriptor_;
    TWakeQueue& queue_;
    QByteArray line_;           // what came of the line so far
    QSocketNotifier notifier_;  // after the descriptor: it goes first
    QTimer idle_;
};

class TUnixListener final : public QObject, public TWakeListener {
  public:
    TUnixListener(TDescriptor descriptor, QByteArray path,
                  std::function<void(const QByteArray&)> wake)
        : descriptor_(std::move(descriptor)),
          path_(std::move(path)),
          queue_(std::move(wake)),
          notifier_(descriptor_.Get(), QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &TUnixListener::Accept);
    }
    // The connections still open are children and close with it.
    ~TUnixListener() override { unlink(path_.constData()); }

  private:
    void Accept() {
        TDescriptor connection(
            accept4(descriptor_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!connection.Valid()) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays in the queue: trying again at once would spin.
                Pause();
                QTimer::singleShot(BackOffMilliseconds, this, &TUnixListener::Resume);
            }
            return;
        }
        auto* heard = new TConnection(std::move(connection), queue_, this);
        connect(heard, &QObject::destroyed, this, &TUnixListener::ConnectionClosed);
        if (++open_ >= MaxConnections) {
            Pause();
        }
    }

    void Pause() { notifier_.setEnabled(false); }
    void Resume() { notifier_.setEnabled(open_ < MaxConnections); }
    void ConnectionClosed() {
        --open_;
        Resume();
    }

    TDescriptor descriptor_;
    QByteArray path_;
    TWakeQueue queue_;
    QSocketNotifier notifier_;
    int open_ = 0;  // connections being heard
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
    pollfd ready{descriptor.Get(), POLLOUT, 0};
    const auto length = static_cast<ssize_t>(message.size());
    if (poll(&ready, 1, waitMilliseconds) != 1 ||
        send(descriptor.Get(), message.constData(), static_cast<size_t>(length), MSG_NOSIGNAL) !=
            length) {
        return false;
    }
    // Taken only when the running copy says so: the system queues a connection and its line
    // also for a copy that is stopped, hung or busy ending.
    ready = pollfd{descriptor.Get(), POLLIN, 0};
    char answer[sizeof WakeAnswer] = {};
    return poll(&ready, 1, waitMilliseconds) == 1 &&
           recv(descriptor.Get(), answer, sizeof WakeAnswer - 1, 0) ==
               static_cast<ssize_t>(sizeof WakeAnswer - 1) &&
           std::memcmp(answer, WakeAnswer, sizeof WakeAnswer - 1) == 0;
}

}  // namespace quantora
