/*
 * Runs one TCP connection at a time on non-blocking sockets. Connect numbers an attempt and hands
 * it to a worker, where connectStep starts and awaits the connect and connectedStep publishes the
 * Connection and starts its ioLoop thread. SendMsg queues a frame and rouses that thread, which
 * writes the queue, reassembles what arrives and passes it to the message center. Owner and
 * receive thread both close through closeConnection, which takes the shared state under mutex_ so
 * that one of them does the work. Joins and callbacks run with mutex_ released, because the
 * threads and handlers involved may need it.
 */
#include "framework/net/SocketManager.h"

#include "engine/core/Log.h"
#include "foundation/FrameworkTimer.h"
#include "foundation/TarnLoom.h"
#include "framework/net/NetMessageCenter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <deque>
#include <stdexcept>

namespace TarnFramework::NetWork {

using TarnFramework::Foundation::TarnLoom;

// An open socket and the frames waiting to go out on it; closed once its last holder lets go,
// so no thread ever uses a reused number. Its own thread does all of its reading and writing.
struct SocketManager::Connection {
    // Takes over both descriptors; the destructor closes them, so the creator must not.
    Connection(int f, int w) : fd(f), wake(w) {}
    ~Connection() {
        ::close(fd);
        ::close(wake);
    }
    // A copy would close the same two descriptors a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // Rouses the connection's thread from its wait.
    void rouse() const {
        // The write adds to the counter, so several rouses before the thread reads it merge into
        // one wake.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wake, &one, sizeof one);
    }
    const int fd;
    const int wake;  // an event counter the thread waits on beside the socket
    // Guards the three fields below. It is not held together with mutex_, so the two need no
    // locking order.
    std::mutex outMutex;
    std::deque<Bytes> outgoing;  // whole frames, in the order they were sent
    std::size_t frontSent = 0;   // bytes of the first frame already written
    bool sendFailed = false;     // the stream broke while writing: nothing more goes out
};

namespace {
constexpr int kReceiveSize = 4096;
// Bounds how long a timed-out attempt takes to notice that it was abandoned.
constexpr int kPollSliceMs = 50;
const char kPingText[] = "TarnFramework";

// Writes the lowest byte first whatever the host's order: 21 becomes 15 00 00 00 in hex. Shifting
// the unsigned copy keeps negative values well defined.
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

// The array ends in a zero byte that sizeof counts; taking one off leaves 13 bytes, so a ping
// frame is 21 bytes long.
SocketManager::SocketManager() : pingBytes(kPingText, kPingText + sizeof(kPingText) - 1) {}

SocketManager::~SocketManager() {
    // At exit only: end the receive thread without touching timers or the dispatcher.
    std::shared_ptr<Connection> conn;
    std::thread th;
    std::thread finished;
    {
        // The state is moved out so the joins below run unlocked: the ending thread needs mutex_
        // for its own closeConnection, which then finds nothing live and raises no callback.
        std::lock_guard lock(mutex_);
        ++attempt_;
        isConnected = false;
        conn = std::move(clientSocket);
        th = std::move(receiveThread);
        finished = std::move(finishedReceive_);
    }
    // Ends ioLoop's wait, which has no time limit; without it the join could hang.
    if (conn) ::shutdown(conn->fd, SHUT_RDWR);
    if (th.joinable()) th.join();
    if (finished.joinable()) finished.join();
}

// The length counts the header too: protocol 7 with 3 payload bytes gives a length of 11, then 7,
// then the payload. An empty payload gives a frame of 8 bytes.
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
        // Makes every earlier attempt stale, so of two quick calls only the later can go live.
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

// Ends in one of three ways: a failure before the connect started raises OnFailed, a completed
// connect goes on to connectedStep whether it succeeded or not, and an abandoned one closes its
// socket quietly. OnTimeOut is a notice along the way, not an end.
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
    // Stays -1 until a socket exists, which tells the handler below whether there is one to close.
    int fd = -1;
    bool completed = false;
    int immediateError = 0;  // a connect that failed at once, before any wait
    try {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        if (::inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1)
            throw std::invalid_argument("not a numeric IPv4 address: " + ip);
        // Checked before the cast to 16 bits, which would turn 65537 into port 1.
        if (port < 0 || port > 65535)
            throw std::invalid_argument("port out of range: " + std::to_string(port));
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        // Non-blocking, so connect returns at once and the poll below can limit the wait.
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
        ConnectCall call;
        {
            std::lock_guard lock(mutex_);
            call = connectCall_;
        }
        const int r = call ? call(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr)
                           : ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        // EINPROGRESS means the connect is under way. Any other errno is saved here, before a
        // later call can overwrite it; a replacement ConnectCall must set errno the same way.
        if (r != 0 && errno != EINPROGRESS) immediateError = errno;
        completed = r == 0 || immediateError != 0;  // at once, either way
    } catch (const std::exception& e) {
        if (fd >= 0) ::close(fd);
        engine::Log::error("{}", e.what());
        raiseError(BeginConnectError);
        closeConnection();
        raise(&SocketManager::OnFailed);
        return;
    }

    pollfd p{fd, POLLOUT, 0};
    // A positive result means the connect finished, not that it succeeded. A negative timeout
    // counts as 0, since poll would take it as no limit.
    if (!completed) completed = ::poll(&p, 1, std::max(timeout, 0)) > 0;
    if (!completed) {
        closeConnection();
        raise(&SocketManager::OnTimeOut);
        // The attempt goes on, until it completes or the owner closes or connects anew.
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                // Connect, Close and Dispose each raise the number, which ends this wait within
                // about one slice.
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
    connectedStep(fd, attempt, immediateError);
}

void SocketManager::connectedStep(int fd, std::uint64_t attempt, int err) {
    socklen_t len = sizeof err;
    // The socket keeps the outcome of a connect that finished in the background: 0 for success,
    // otherwise its error code.
    if (err == 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
    const int wake = err == 0 ? ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC) : -1;
    if (err == 0 && wake < 0) err = errno;
    if (err != 0) {
        ::close(fd);
        engine::Log::warning("socket: connect: {}", std::strerror(err));
        raiseError(ConnnectedError);
        closeConnection();
        return;
    }
    // From here the Connection owns both descriptors, so the early return below closes them too.
    auto conn = std::make_shared<Connection>(fd, wake);
    {
        std::lock_guard lock(mutex_);
        // Tested under the same lock that publishes the connection. A Close that raised the number
        // earlier stops it here; one that comes later finds it live and closes it.
        if (attempt != attempt_ || isConnected) return;  // abandoned meanwhile
        clientSocket = conn;
        current_ = attempt;
        // Started with mutex_ held: should the stream end at once, the new thread's
        // closeConnection waits until the fields here are all set.
        receiveThread = std::thread(&SocketManager::ioLoop, this, conn, attempt);
        isConnected = true;
    }
    engine::Log::info("连接成功");
    TarnLoom::QueueOnMainThread(engine::Action<>([this, attempt] { startPing(attempt); }));
    engine::Action<> onConnected;
    {
        std::lock_guard lock(mutex_);
        onConnected = OnConnected;
    }
    // Unlike in raise, a handler that throws costs the connection. Closing by number leaves a
    // newer connection alone.
    try {
        onConnected();
    } catch (...) {
        raiseError(ConnnectedError);
        closeConnection(attempt);
    }
}

void SocketManager::startPing(std::uint64_t id) {
    {
        // The connection may have ended, or been replaced, while this call waited in the main
        // thread's queue.
        std::lock_guard lock(mutex_);
        if (!isConnected || id != current_) return;
        mainThread_ = std::this_thread::get_id();
    }
    // The timer pings its own connection only: should its cancel be lost (queued to a main
    // thread that ended), it cancels itself rather than ping a later connection.
    auto own = std::make_shared<std::int64_t>(-1);
    // The timer's number is known only after RunBySeconds returns, so the callback reads it
    // through the shared cell.
    const std::int64_t timer =
        TarnFramework::Timer::RunBySeconds(pingloopSec, engine::Action<>([this, id, own] {
                                               bool live = false;
                                               {
                                                   std::lock_guard lock(mutex_);
                                                   live = isConnected && id == current_;
                                               }
                                               if (!live) {
                                                   TarnFramework::Timer::Cancel(*own);
                                                   return;
                                               }
                                               // Runs after the lock above is released, because
                                               // SendMsg takes mutex_ itself.
                                               SendMsg(Constants::PING_PROTO_CODE, pingBytes);
                                               engine::Log::info("PingServer");
                                           }),
                                           nullptr);
    *own = timer;
    // If the connection closed while the timer was being made, closeConnection found no number to
    // cancel, so the timer is cancelled here.
    bool stale = false;
    {
        std::lock_guard lock(mutex_);
        stale = !isConnected || id != current_;
        if (!stale) pingTimerId = timer;
    }
    if (stale) TarnFramework::Timer::Cancel(timer);
}

void SocketManager::cancelPing(std::int64_t timerId) {
    // -1 stands for no timer, as when a connection closes before startPing has run.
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

// The first caller takes the socket, thread and timer under the lock and gets true; a second finds
// nothing live and gets false. ioLoop relies on this to stay silent after an owner's close.
bool SocketManager::closeConnection(std::uint64_t id) {
    std::shared_ptr<Connection> conn;
    std::thread th;
    std::thread older;
    std::int64_t timer = -1;
    {
        std::lock_guard lock(mutex_);
        // 0 matches whatever is live. It is no connection's number, since Connect raises the
        // counter before using it.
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
            // Assigning over a thread that is still joinable would terminate the program, so the
            // one parked earlier is moved out first and joined below.
            older = std::move(finishedReceive_);
            finishedReceive_ = std::move(th);
        }
    }
    cancelPing(timer);
    // Wakes the connection's thread, ending a send under way; the socket closes with its last holder.
    if (conn) {
        ::shutdown(conn->fd, SHUT_RDWR);
        conn->rouse();
    }
    // Joined without mutex_, which an ending receive thread still needs to finish.
    if (older.joinable()) older.join();
    if (th.joinable()) th.join();
    return true;
}

void SocketManager::reapReceiveThread() {
    std::thread finished;
    {
        std::lock_guard lock(mutex_);
        // A thread cannot join itself. When an OnReConnected handler calls Connect from the parked
        // thread, that thread stays parked for a later call from another one.
        if (finishedReceive_.joinable() && finishedReceive_.get_id() != std::this_thread::get_id())
            finished = std::move(finishedReceive_);
    }
    if (finished.joinable()) finished.join();
}

// Sends until the queue is empty or the socket is full. If 8 bytes of a 21-byte frame go out,
// frontSent is 8 and the next call resumes with the other 13.
int SocketManager::writeSome(Connection& conn) {
    std::lock_guard lock(conn.outMutex);
    while (!conn.outgoing.empty()) {
        const Bytes& frame = conn.outgoing.front();
        // No signal for a peer that has gone: the failure comes back as an error instead.
        const ssize_t n = ::send(conn.fd, frame.data() + conn.frontSent, frame.size() - conn.frontSent,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The socket is full. The frame stays queued, so ioLoop asks for POLLOUT and comes
            // back.
            if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
            const int code = errno;
            // A frame may have been cut short, and the peer would read anything sent after it as
            // the rest of that frame. The queue is dropped, and sendFailed makes SendMsg refuse
            // new frames.
            conn.outgoing.clear();
            conn.frontSent = 0;
            conn.sendFailed = true;
            return code;
        }
        conn.frontSent += static_cast<std::size_t>(n);
        if (conn.frontSent == frame.size()) {
            conn.outgoing.pop_front();
            conn.frontSent = 0;
        }
    }
    return 0;
}

void SocketManager::ioLoop(std::shared_ptr<Connection> conn, std::uint64_t id) {
    // Each connection reassembles from an empty buffer of its own.
    DataBuffer databuffer(1024);
    Bytes tmpReceiveBuff(kReceiveSize);
    sSocketData socketData;
    bool failed = false;
    try {
        for (;;) {
            bool pending = false;
            {
                std::lock_guard lock(conn->outMutex);
                // Write readiness is asked for only while frames wait; an idle socket is usually
                // writable and would make poll return at once, over and over.
                pending = !conn->outgoing.empty();
            }
            pollfd p[2] = {{conn->fd, static_cast<short>(POLLIN | (pending ? POLLOUT : 0)), 0},
                           {conn->wake, POLLIN, 0}};
            if (::poll(p, 2, -1) < 0) {
                if (errno == EINTR) continue;
                throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
            }
            // Reading sets the counter back to zero; left unread, it would end every later poll
            // immediately.
            if (p[1].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto n = ::read(conn->wake, &count, sizeof count);
            }
            // A failed write does not end the loop; the receive below decides when the connection
            // is over.
            if (const int code = p[0].revents & POLLOUT ? writeSome(*conn) : 0) {
                // A send that closing cut short is no failure of the connection's.
                bool live = false;
                {
                    std::lock_guard lock(mutex_);
                    live = isConnected && current_ == id;
                }
                if (live) {
                    engine::Log::info("send msg exception:{}", std::strerror(code));
                    raiseError(SendMsgError);
                }
            }
            // Hang-ups and errors also go on to recv, which reports them as an end of stream or an
            // error code.
            if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::recv(conn->fd, tmpReceiveBuff.data(), tmpReceiveBuff.size(), MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
                throw std::runtime_error(std::string("receive: ") + std::strerror(errno));
            }
            if (n == 0) break;  // the peer closed its side, or the owner shut the socket down
            databuffer.AddBuffer(tmpReceiveBuff.data(), static_cast<int>(n));
            // One read can complete several frames, so they are taken until none is left.
            while (databuffer.GetData(socketData)) {
                if (socketData.protocal == Constants::PING_PROTO_CODE) continue;
                NetMessageCenter::Instance().Enqueue({socketData.protocal, std::move(socketData.data)});
            }
        }
    } catch (const std::exception& e) {
        engine::Log::warning("socket: {}", e.what());
        failed = true;
    }
    // Lets go of this thread's share first, so the socket need not stay open through the callbacks
    // below.
    conn.reset();
    // A connection the owner closed has nothing more to tell.
    if (!closeConnection(id)) return;
    if (failed)
        raiseError(ReceiveError);
    else
        raise(&SocketManager::OnReConnected);
}

// Raises the notice even when nothing was live, so each SendMsg without a connection raises it
// again.
void SocketManager::reconnectNotice() {
    closeConnection();
    raise(&SocketManager::OnReConnected);
}

void SocketManager::SendMsg(int protocol, const Bytes& byteMsg) {
    // The shared hold keeps the socket's number valid if another thread closes the connection
    // during this call; the frame is then dropped with the queue.
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard lock(mutex_);
        if (isConnected) conn = clientSocket;
    }
    if (!conn) {
        reconnectNotice();
        return;
    }
    // The connection's thread writes it when the socket takes more.
    Bytes frame = DataToBytes(protocol, byteMsg);
    bool broken = false;
    {
        std::lock_guard lock(conn->outMutex);
        // Tested and queued under one lock, so no frame slips in after writeSome has given up.
        broken = conn->sendFailed;
        if (!broken) conn->outgoing.push_back(std::move(frame));
    }
    if (broken) {
        engine::Log::info("send msg exception:the connection broke while sending");
        raiseError(SendMsgError);
        return;
    }
    // The thread may be waiting without POLLOUT; unless roused, it would leave the frame until
    // something else arrived.
    conn->rouse();
}

void SocketManager::SetConnectCall(ConnectCall call) {
    std::lock_guard lock(mutex_);
    connectCall_ = std::move(call);
}

void SocketManager::Close() {
    {
        // Comes before closing: a connect that finished in between would otherwise go live after
        // the close.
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
    // Taken only after the joins, which would deadlock if the ending thread were waiting for
    // mutex_.
    std::lock_guard lock(mutex_);
    OnClose = {};
    OnFailed = {};
    OnConnected = {};
    OnTimeOut = {};
}

// Copies the handler under the lock and calls it outside, so it may call back into this class.
// Exceptions stop here, as one that escaped the receive thread would end the program.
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
