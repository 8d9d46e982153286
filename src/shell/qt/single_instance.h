#pragma once
// One calculator per user session. The first start holds a lock on a file (flock) and
// listens on a local (Unix-domain) socket beside it, both in a folder of the runtime folder
// that only the user can enter; a later start finds the lock taken, hands its request
// ("show", or "toggle" for --toggle) to the first through the socket and ends. The system
// drops the lock of a program that dies, so no lock is ever stale.

#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>

class SingleInstance {
public:
    enum class Role {
        First,       // this process is the calculator
        HandedOver,  // another one runs and has the request
        NoAnswer,    // another one holds the lock but does not answer
    };

    // folder: created when missing, readable by the user only.
    explicit SingleInstance(const std::string& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Becomes the first instance, or hands request over to it (waiting at most timeout_ms
    // for a first instance that is still starting).
    Role Claim(const std::string& request, int timeout_ms = 5000);
    // The first instance: requests arriving from later starts go to handler, from the event
    // loop. False when the socket cannot be made (the program still runs).
    bool Listen(std::function<void(const std::string& request)> handler);

    std::string LockPath() const;
    std::string SocketPath() const;

private:
    // Sends request to the running instance; true when it answered.
    bool HandOver(const std::string& request, int timeout_ms) const;
    // One waiting connection: its request read, answered and handled.
    void Serve();

    std::string folder_;
    int lock_ = -1;
    int server_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(const std::string&)> handler_;
};
