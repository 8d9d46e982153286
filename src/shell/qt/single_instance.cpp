#include "shell/qt/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kLockName = "/orvel-calculator.lock";
constexpr const char* kSocketName = "/orvel-calculator.socket";
constexpr int kRetryMilliseconds = 50;
constexpr std::size_t kMaxRequest = 64;
// How long the first instance waits for a peer's request: it is sent with the connection.
constexpr int kPeerMilliseconds = 200;

bool SocketAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Reads up to a line end within timeout_ms; false when none came.
bool ReadLine(int fd, int timeout_ms, std::string& line) {
    line.clear();
    const QDeadlineTimer deadline(timeout_ms);
    while (line.size() < kMaxRequest) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))) <= 0)
            return false;
        char c = 0;
        if (read(fd, &c, 1) != 1) return false;
        if (c == '\n') return true;
        line += c;
    }
    return false;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& folder) : folder_(folder) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    chmod(folder_.c_str(), S_IRWXU);
    lock_ = open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
}

SingleInstance::~SingleInstance() {
    notifier_.reset();
    if (server_ >= 0) {
        close(server_);
        unlink(SocketPath().c_str());
    }
    // Closing the file lets the lock go.
    if (lock_ >= 0) close(lock_);
}

std::string SingleInstance::LockPath() const {
    return folder_ + kLockName;
}

std::string SingleInstance::SocketPath() const {
    return folder_ + kSocketName;
}

SingleInstance::Role SingleInstance::Claim(const std::string& request, int timeout_ms) {
    const QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        // A lock file that cannot be made at all (no such folder, no permission): run
        // alone rather than not at all.
        if (lock_ < 0) return Role::First;
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return Role::First;
        if (errno != EWOULDBLOCK && errno != EINTR) return Role::First;
        if (HandOver(request, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
            return Role::HandedOver;
        if (deadline.hasExpired()) return Role::NoAnswer;
        QThread::msleep(kRetryMilliseconds);
    }
}

bool SingleInstance::HandOver(const std::string& request, int timeout_ms) const {
    sockaddr_un address;
    if (!SocketAddress(SocketPath(), address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool answered = false;
    std::string reply;
    // The first instance answers once its event loop runs.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        WriteAll(fd, request + "\n") && ReadLine(fd, timeout_ms, reply)) {
        answered = reply == "ok";
    }
    close(fd);
    return answered;
}

bool SingleInstance::Listen(std::function<void(const std::string&)> handler) {
    handler_ = std::move(handler);
    sockaddr_un address;
    if (!SocketAddress(SocketPath(), address)) return false;
    server_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server_ < 0) return false;
    // The lock is ours, so a socket file left there belongs to a program that died.
    unlink(SocketPath().c_str());
    if (bind(server_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(server_, 8) != 0) {
        close(server_);
        server_ = -1;
        return false;
    }
    chmod(SocketPath().c_str(), S_IRUSR | S_IWUSR);
    notifier_ = std::make_unique<QSocketNotifier>(server_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Serve(); });
    return true;
}

void SingleInstance::Serve() {
    const int peer = accept4(server_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) return;
    std::string request;
    // A peer that says nothing in time, or too much, is let go unanswered.
    const bool ok = ReadLine(peer, kPeerMilliseconds, request) && WriteAll(peer, "ok\n");
    close(peer);
    if (ok && handler_) handler_(request);
}
