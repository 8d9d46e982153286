#pragma once
// One calculator per user session. The first start holds a lock file and listens on a
// local socket beside it (both in the runtime folder); a later start finds the lock taken,
// hands its request ("show", or "toggle" for --toggle) to the first through the socket and
// ends. A lock left by a program that died is taken over (the lock file names its process).

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

class SingleInstance final : public QObject {
public:
    enum class Role {
        First,       // this process is the calculator
        HandedOver,  // another one runs and has the request
        NoAnswer,    // another one holds the lock but does not answer
    };

    // folder: the runtime folder (created when missing, readable by the user only).
    explicit SingleInstance(const std::string& folder);
    ~SingleInstance() override;

    // Becomes the first instance, or hands request over to it (waiting at most
    // timeout_ms for a first instance that is still starting).
    Role Claim(const std::string& request, int timeout_ms = 5000);
    // The first instance: requests arriving from later starts go to handler, from the event
    // loop. False when the socket cannot be made (the program still runs).
    bool Listen(std::function<void(const std::string& request)> handler);

    std::string LockPath() const;
    std::string SocketPath() const;

private:
    // Sends request to the running instance; true when it answered.
    bool HandOver(const std::string& request, int timeout_ms);
    void Serve(class QLocalSocket* socket);

    std::string folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(const std::string&)> handler_;
};
