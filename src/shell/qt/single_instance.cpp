#include "shell/qt/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace {

constexpr const char* kLockName = "/orvel-calculator.lock";
constexpr const char* kSocketName = "/orvel-calculator.socket";
constexpr int kRetryMilliseconds = 50;
constexpr qint64 kMaxRequest = 64;
constexpr int kIdlePeerMilliseconds = 5000;

QString Local(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

SingleInstance::SingleInstance(const std::string& folder) : folder_(folder) {
    QDir().mkpath(Local(folder_));
    QFile::setPermissions(Local(folder_),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    lock_ = std::make_unique<QLockFile>(Local(LockPath()));
    // Only a lock whose process is gone is stale, however old it is.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
    if (lock_) lock_->unlock();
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
        if (lock_->tryLock(0)) return Role::First;
        // The lock cannot be made at all (no such folder, no permission): run alone
        // rather than not at all.
        if (lock_->error() != QLockFile::LockFailedError) return Role::First;
        if (HandOver(request, static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
            return Role::HandedOver;
        if (deadline.hasExpired()) return Role::NoAnswer;
        QThread::msleep(kRetryMilliseconds);
    }
}

bool SingleInstance::HandOver(const std::string& request, int timeout_ms) {
    QLocalSocket socket;
    socket.connectToServer(Local(SocketPath()));
    if (!socket.waitForConnected(std::min(timeout_ms, 500))) return false;
    socket.write(QByteArray::fromStdString(request + "\n"));
    if (!socket.waitForBytesWritten(timeout_ms)) return false;
    // The first instance answers once its event loop runs.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeout_ms)) return false;
    }
    return socket.readLine().trimmed() == "ok";
}

bool SingleInstance::Listen(std::function<void(const std::string&)> handler) {
    handler_ = std::move(handler);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket file left there belongs to a program that died.
    QLocalServer::removeServer(Local(SocketPath()));
    if (!server_->listen(Local(SocketPath()))) return false;
    QObject::connect(server_.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection())
            Serve(socket);
    });
    return true;
}

void SingleInstance::Serve(QLocalSocket* socket) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto read = [this, socket] {
        if (!socket->canReadLine()) {
            // A peer that sends a long line without an end is not one of ours.
            if (socket->bytesAvailable() > kMaxRequest) socket->abort();
            return;
        }
        const std::string request = socket->readLine(kMaxRequest).trimmed().toStdString();
        socket->write("ok\n");
        socket->flush();
        socket->disconnectFromServer();
        if (handler_) handler_(request);
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
    // A peer that connects and says nothing is let go.
    QTimer::singleShot(kIdlePeerMilliseconds, socket, [socket] { socket->abort(); });
    read();
}
