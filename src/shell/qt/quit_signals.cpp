#include "shell/qt/quit_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end for the handler: a signal handler can reach nothing else. Set once by
// Install, before the handlers exist.
volatile sig_atomic_t g_writeFd = -1;

extern "C" void OnQuitSignal(int) {
    const int fd = g_writeFd;
    if (fd < 0) return;
    const char byte = 1;
    // Nothing can be done about a full pipe: one byte already waits to be read.
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
}

}  // namespace

QuitSignals::~QuitSignals() {
    if (fds_[0] < 0) return;
    for (const int s : kSignals)
        std::signal(s, SIG_DFL);
    g_writeFd = -1;
    notifier_.reset();
    close(fds_[0]);
    close(fds_[1]);
}

bool QuitSignals::Install(std::function<void()> handler) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) return false;
    fcntl(fds_[1], F_SETFL, O_NONBLOCK);
    handler_ = std::move(handler);
    notifier_ = std::make_unique<QSocketNotifier>(fds_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        [[maybe_unused]] const ssize_t read_bytes = read(fds_[0], bytes, sizeof bytes);
        if (handler_) handler_();
    });
    g_writeFd = fds_[1];
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals)
        sigaction(s, &action, nullptr);
    return true;
}
