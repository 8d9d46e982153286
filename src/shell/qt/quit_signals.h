#pragma once
// SIGTERM, SIGINT and SIGHUP (the session ending, a kill, Ctrl+C in a terminal) end the
// program the way Exit does, so the state is saved. The signal handler only writes a byte
// to a socket pair; the event loop reads it and runs the handler on the GUI thread.

#include <QSocketNotifier>
#include <functional>
#include <memory>

class QuitSignals {
public:
    QuitSignals() = default;
    // Gives the signals their default handling back.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // False when the socket pair cannot be made (the signals then keep their defaults).
    bool Install(std::function<void()> handler);

private:
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> handler_;
    int fds_[2] = {-1, -1};
};
