#include "framework/net/SocketManager.h"

#include "engine/core/Log.h"
#include "foundation/FrameworkTimer.h"
#include "foundation/TarnLoom.h"
#include "framework/net/NetMessageCenter.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace TarnFramework::NetWork {

using TarnFramework::Foundation::TarnLoom;

// An open socket; closed once its last holder lets go, so no thread ever uses a reused number.
struct SocketManager::Connection {
    explicit Connection(int f) : fd(f) {}
    ~Connection() { ::close(fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    const int fd;
    std::mutex sendMutex;  // keeps frames of different senders whole
};

namespace {
constexpr int kReceiveSize = 4096;
constexpr int kPollSliceMs = 50;
const char kPingText[] = "TarnFramework";

void putInt32(std::uint8_t* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}
}  // namespace

SocketManager& SocketManager::Instance() {
    static SocketManager instance;
    return instance;
}

SocketManager::SocketManager() : pingBytes(kPingText, kPingText + sizeof(kPingText) - 1) {}

SocketManager::~SocketManager() {
    // At exit only: end the receive thread without touching timers or the dispatcher.
    std::shared_ptr<Connection> conn;
    std::thread th;
    std::thread finished;
    {
        std::lock_guard lock(mutex_);
        ++attempt_;
        isConnected = false;
        conn = std::move(clientSocket);
        th = std::move(receiveThread);
        finished = std::move(finishedReceive_);
    }
    if (conn) ::shutdown(conn->fd, SHUT_RDWR);
    if (th.joinable()) th.join();
    if (finished.joinable()) finished.join();
}

Bytes SocketManager::DataToBytes(int protocol, const Bytes& data) {
    Bytes frame(Constants::HEAD_LEN + data.size());
    putInt32(frame.data(), static_cast<std::int32_t>(frame.size()));
    putInt32(frame.data() + Constants::HEAD_DATA_LEN, protocol);
    std::copy(data.begin(), data.end(), frame.begin() + Constants::HEAD_LEN);
    return frame;
}

void SocketManager::Connect(const std::string& ip, int port) {
    reapReceiveThread();
    std::uint64_t attempt = 0;
    {
        std::lock_guard lock(mutex_);
        if (isConnected) return;
        currIP = ip;
        currPort = port;
        attempt = ++attempt_;
    }
    TarnLoom::RunAsync(engine::Action<>([this, attempt] { connectStep(attempt); }));
}

void SocketManager::SetTimeOut(int milliSec) {
    std::lock_guard lock(mutex_);
    timeOutMilliSec = milliSec;
}

bool SocketManager::IsConnceted() const {
    std::lock_guard lock(mutex_);
    return isConnected;
}

void SocketManager::connectStep(std::uint64_t attempt) {
    std::string ip;
    int port = 0;
    int timeout = 0;
    {
        std::lock_guard lock(mutex_);
        ip = currIP;
        port = currPort;
        timeout = timeOutMilliSec;
    }
    int fd = -1;
    bool completed = false;
    try {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        if (::inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1)
            throw std::invalid_argument("not a numeric IPv4 address: " + ip);
        if (port < 0 || port > 65535)
            throw std::invalid_argument("port out of range: " + std::to_string(port));
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0 || errno != EINPROGRESS)
            completed = true;  // at once, either way; the connected step tells which
    } catch (const std::exception& e) {
        if (fd >= 0) ::close(fd);
        engine::Log::error("{}", e.what());
        raiseError(BeginConnectError);
        closeConnection();
        raise(&SocketManager::OnFailed);
        return;
    }

    pollfd p{fd, POLLOUT, 0};
    if (!completed) completed = ::poll(&p, 1, std::max(timeout, 0)) > 0;
    if (!completed) {
        closeConnection();
        raise(&SocketManager::OnTimeOut);
        // The attempt goes on, until it completes or the owner closes or connects anew.
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (attempt != attempt_) break;
            }
            if (::poll(&p, 1, kPollSliceMs) > 0) {
                completed = true;
                break;
            }
        }
        if (!completed) {
            ::close(fd);
            return;
        }
    }
    connectedStep(fd, attempt);
}

void SocketManager::connectedStep(int fd, std::uint64_t attempt) {
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    auto conn = std::make_shared<Connection>(fd);
    if (err != 0) {
        raiseError(ConnnectedError);
        closeConnection();
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    {
        std::lock_guard lock(mutex_);
        if (attempt != attempt_ || isConnected) return;  // abandoned meanwhile
        clientSocket = conn;
        current_ = attempt;
        receiveThread = std::thread(&SocketManager::receiveLoop, this, conn, attempt);
        isConnected = true;
    }
    engine::Log::info("连接成功");
    TarnLoom::QueueOnMainThread(engine::Action<>([this, attempt] { startPing(attempt); }));
    engine::Action<> onConnected;
    {
        std::lock_guard lock(mutex_);
        onConnected = OnConnected;
    }
    try {
        onConnected();
    } catch (...) {
        raiseError(ConnnectedError);
        closeConnection(attempt);
    }
}

void SocketManager::startPing(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        if (!isConnected || id != current_) return;
        mainThread_ = std::this_thread::get_id();
    }
    const std::int64_t timer =
        TarnFramework::Timer::RunBySeconds(pingloopSec, engine::Action<>([this] {
                                               SendMsg(Constants::PING_PROTO_CODE, pingBytes);
                                               engine::Log::info("PingServer");
                                           }),
                                           nullptr);
    bool stale = false;
    {
        std::lock_guard lock(mutex_);
        stale = !isConnected || id != current_;
        if (!stale) pingTimerId = timer;
    }
    if (stale) TarnFramework::Timer::Cancel(timer);
}

void SocketManager::cancelPing(std::int64_t timerId) {
    if (timerId <= 0) return;
    std::thread::id main;
    {
        std::lock_guard lock(mutex_);
        main = mainThread_;
    }
    // The framework timers belong to the main thread.
    if (main == std::this_thread::get_id())
        TarnFramework::Timer::Cancel(timerId);
    else
        TarnLoom::QueueOnMainThread(engine::Action<>([timerId] { TarnFramework::Timer::Cancel(timerId); }));
}

bool SocketManager::closeConnection(std::uint64_t id) {
    std::shared_ptr<Connection> conn;
    std::thread th;
    std::thread older;
    std::int64_t timer = -1;
    {
        std::lock_guard lock(mutex_);
        if (!isConnected || (id != 0 && id != current_)) return false;
        isConnected = false;
        conn = std::move(clientSocket);
        th = std::move(receiveThread);
        timer = pingTimerId;
        pingTimerId = -1;
        current_ = 0;
        // The receive thread closing its own connection cannot wait for itself: it is parked,
        // and whoever closes, connects or disposes next waits for it to end.
        if (th.joinable() && th.get_id() == std::this_thread::get_id()) {
            older = std::move(finishedReceive_);
            finishedReceive_ = std::move(th);
        }
    }
    cancelPing(timer);
    // Wakes the receive thread from its wait; the socket closes with its last holder.
    if (conn) ::shutdown(conn->fd, SHUT_RDWR);
    if (older.joinable()) older.join();
    if (th.joinable()) th.join();
    return true;
}

void SocketManager::reapReceiveThread() {
    std::thread finished;
    {
        std::lock_guard lock(mutex_);
        if (finishedReceive_.joinable() && finishedReceive_.get_id() != std::this_thread::get_id())
            finished = std::move(finishedReceive_);
    }
    if (finished.joinable()) finished.join();
}

void SocketManager::receiveLoop(std::shared_ptr<Connection> conn, std::uint64_t id) {
    // Each connection reassembles from an empty buffer of its own.
    DataBuffer databuffer(1024);
    Bytes tmpReceiveBuff(kReceiveSize);
    sSocketData socketData;
    bool failed = false;
    try {
        for (;;) {
            const ssize_t n = ::recv(conn->fd, tmpReceiveBuff.data(), tmpReceiveBuff.size(), 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw std::runtime_error(std::string("receive: ") + std::strerror(errno));
            }
            if (n == 0) break;  // the peer closed its side, or the owner shut the socket down
            databuffer.AddBuffer(tmpReceiveBuff.data(), static_cast<int>(n));
            while (databuffer.GetData(socketData)) {
                if (socketData.protocal == Constants::PING_PROTO_CODE) continue;
                NetMessageCenter::Instance().Enqueue({socketData.protocal, std::move(socketData.data)});
            }
        }
    } catch (const std::exception& e) {
        engine::Log::warning("socket: {}", e.what());
        failed = true;
    }
    conn.reset();
    // A connection the owner closed has nothing more to tell.
    if (!closeConnection(id)) return;
    if (failed)
        raiseError(ReceiveError);
    else
        raise(&SocketManager::OnReConnected);
}

void SocketManager::reconnectNotice() {
    closeConnection();
    raise(&SocketManager::OnReConnected);
}

void SocketManager::SendMsg(int protocol, const Bytes& byteMsg) {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard lock(mutex_);
        if (isConnected) conn = clientSocket;
    }
    if (!conn) {
        reconnectNotice();
        return;
    }
    const Bytes frame = DataToBytes(protocol, byteMsg);
    std::lock_guard sending(conn->sendMutex);
    std::size_t sent = 0;
    while (sent < frame.size()) {
        // No signal for a peer that has gone: the failure comes back as an error instead.
        const ssize_t n = ::send(conn->fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            raiseError(SendMsgError);
            engine::Log::info("send msg exception:{}", std::strerror(code));
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

void SocketManager::Close() {
    {
        std::lock_guard lock(mutex_);
        ++attempt_;  // a connect under way is abandoned
    }
    closeConnection();
    reapReceiveThread();
    raise(&SocketManager::OnClose);
}

void SocketManager::Dispose() {
    {
        std::lock_guard lock(mutex_);
        ++attempt_;
    }
    closeConnection();
    reapReceiveThread();
    std::lock_guard lock(mutex_);
    OnClose = {};
    OnFailed = {};
    OnConnected = {};
    OnTimeOut = {};
}

void SocketManager::raise(engine::Action<> SocketManager::*callback) {
    engine::Action<> copy;
    {
        std::lock_guard lock(mutex_);
        copy = this->*callback;
    }
    try {
        copy();
    } catch (const std::exception& e) {
        engine::Log::error("socket callback failed: {}", e.what());
    } catch (...) {
        engine::Log::error("socket callback failed");
    }
}

void SocketManager::raiseError(int code) {
    engine::Action<int> copy;
    {
        std::lock_guard lock(mutex_);
        copy = OnErrorCode;
    }
    try {
        copy(code);
    } catch (...) {
        engine::Log::error("socket error callback failed");
    }
}

}  // namespace TarnFramework::NetWork
