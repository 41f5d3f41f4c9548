/*
 * Runs the socket client against real loopback connections. Connecting, sending and receiving
 * happen alongside the test, so results are awaited by running frames until a callback has counted
 * or a message has arrived. Received frames pass through NetMessageCenter, which has to be updated
 * as well. Both managers are shared instances, so the fixture sets their callbacks before each
 * test and releases them after it. LoopbackServer plays a peer that reads all the time, SilentPeer
 * one that reads on request.
 */
#include "framework/net/NetMessageCenter.h"
#include "framework/net/SocketManager.h"

#include "../../foundation/Fixture.h"
#include "LoopbackServer.h"
#include "foundation/FrameworkTimer.h"
#include "foundation/FrameworkTimerTicker.h"
#include "foundation/TarnLoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>

using namespace TarnFramework::NetWork;
using framework::test::LoopbackServer;
using namespace std::chrono_literals;

namespace {

// The server's end of one accepted connection, read only when the test says.
class SilentPeer {
public:
    // Accepts straight from the listener, because LoopbackServer::accept would start a thread that
    // empties the connection at once. If no client comes within three seconds, fd_ stays -1.
    explicit SilentPeer(const LoopbackServer& server) {
        pollfd p{server.listener(), POLLIN, 0};
        if (::poll(&p, 1, 3000) > 0) fd_ = ::accept4(server.listener(), nullptr, nullptr, SOCK_CLOEXEC);
    }
    ~SilentPeer() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool accepted() const { return fd_ >= 0; }
    // Reads until `n` bytes are in, the client closes, or nothing came for three seconds.
    Bytes read(std::size_t n) {
        // The result may be shorter than n, or longer, since one receive takes up to 64 KiB
        // whatever is still wanted.
        Bytes out;
        std::uint8_t buf[65536];
        while (out.size() < n) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 3000) <= 0) break;
            const ssize_t got = ::recv(fd_, buf, sizeof buf, 0);
            if (got <= 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }

private:
    int fd_ = -1;
};

class Socket : public ::testing::Test, public foundation::test::Fixture {
protected:
    Socket() {
        // The timer ticker and the worker pool are set up before any test connects; the ping timer
        // and the connecting worker rely on them.
        TarnFramework::FrameworkTimerTicker::ensure();
        TarnFramework::Foundation::TarnLoom::Initialize();
        center.Init();
        center.OnMessage = [this](int p, const Bytes& data) { messages.push_back({p, data}); };
        socket.OnConnected = [this] { ++connected; };
        socket.OnReConnected = [this] { ++reconnected; };
        socket.OnFailed = [this] { ++failed; };
        socket.OnTimeOut = [this] { ++timedOut; };
        socket.OnClose = [this] { ++closed; };
        socket.OnErrorCode = [this](int code) { lastError = code; };
    }
    ~Socket() override {
        // Puts the default connect call back, since one test replaces it on the shared instance.
        socket.SetConnectCall({});
        socket.Dispose();
        // These callbacks capture the fixture, which the shared socket manager outlives, so they
        // must not stay set.
        socket.OnReConnected = {};
        socket.OnErrorCode = {};
        socket.SetTimeOut(10);
        center.Dispose();
    }
    // Runs frames until `done` holds or three seconds of real time have passed.
    bool pump(const std::function<bool()>& done) {
        // The limit is real time because the sockets and workers run on it, however much game time
        // the frames add up to.
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (std::chrono::steady_clock::now() < end) {
            frame();
            center.Update(0);  // as the framework's tick does
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // Connects to `server`, whose end of the connection reads only when the test says; null when
    // that fails.
    std::unique_ptr<SilentPeer> connectSilently(LoopbackServer& server) {
        socket.Connect("127.0.0.1", server.port());
        // Accepting comes before pumping so that the peer holds its end by the time OnConnected is
        // seen.
        auto peer = std::make_unique<SilentPeer>(server);
        if (!peer->accepted() || !pump([this] { return connected > 0; })) return nullptr;
        return peer;
    }
    // Stays void because the ASSERT macros return from the function they stand in; a failure
    // leaves this helper, not the calling test.
    void connectTo(LoopbackServer& server) {
        socket.Connect("127.0.0.1", server.port());
        ASSERT_TRUE(server.accept());
        ASSERT_TRUE(pump([this] { return connected > 0; }));
        ASSERT_TRUE(socket.IsConnceted());
    }

    struct Message {
        int protocol;
        Bytes data;
        friend bool operator==(const Message&, const Message&) = default;
    };
    SocketManager& socket = SocketManager::Instance();
    NetMessageCenter& center = NetMessageCenter::Instance();
    std::vector<Message> messages;
    // The counts only go up, and connectTo waits for connected to be above zero, so a test that
    // connects a second time sets it back to 0 first. They are atomic so that callbacks may count
    // from any thread.
    std::atomic<int> connected{0}, reconnected{0}, failed{0}, timedOut{0}, closed{0}, lastError{0};
};

// Connections that fill a server's accept queue, so that the next handshake is held back.
std::vector<int> fillAcceptQueue(const LoopbackServer& server) {
    // Used with a backlog of 0, where a few connections nobody accepts are enough to fill the
    // queue. The sockets are non-blocking because a held-back connect would otherwise stall the
    // test here. The caller must close the returned descriptors.
    std::vector<int> fds;
    for (int i = 0; i < 3; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fds.push_back(fd);
    }
    // Gives the handshakes time to settle, so the queue is full before the client under test
    // connects.
    std::this_thread::sleep_for(50ms);
    return fds;
}

// Splits a received stream into (protocol, payload) frames; false when it does not split whole.
bool splitFrames(const Bytes& stream, std::vector<std::pair<int, Bytes>>& out) {
    std::size_t at = 0;
    while (at + 8 <= stream.size()) {
        // The bytes 0A 00 00 00 give 10. The top byte is widened before its shift, since in int a
        // value from 0x80 up would run into the sign bit.
        const std::size_t total = stream[at] | stream[at + 1] << 8 | stream[at + 2] << 16 |
                                  static_cast<std::size_t>(stream[at + 3]) << 24;
        // A total below 8 cannot hold its own header, and a total of 0 would keep the loop in
        // place for ever.
        if (total < 8 || at + total > stream.size()) return false;
        out.emplace_back(stream[at + 4] | stream[at + 5] << 8,
                         Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at + 8),
                               stream.begin() + static_cast<std::ptrdiff_t>(at + total)));
        at += total;
    }
    // One to seven bytes left over make this false; an empty stream is true with no frames.
    return at == stream.size();
}

constexpr std::size_t kLargePayload = 32u << 20;  // far more than the socket buffers hold

}  // namespace

TEST_F(Socket, ExchangesFramesAndDropsPingReplies) {
    LoopbackServer server;
    connectTo(server);
    // The frame is 8 header bytes and 2 payload bytes, hence the wait for 10.
    socket.SendMsg(7, {0xAA, 0xBB});
    ASSERT_TRUE(server.waitReceived(10));
    EXPECT_EQ(server.received(), (Bytes{0x0A, 0, 0, 0, 0x07, 0, 0, 0, 0xAA, 0xBB}));

    // Two frames and a ping reply in one write, then one frame in three writes.
    Bytes burst = SocketManager::DataToBytes(3, {1});
    // Reading keeps the low 16 bits, so 0x10001 arrives as 1, the ping code, and is dropped
    // instead of reaching the message center.
    const Bytes ping = SocketManager::DataToBytes(0x10001, {});
    const Bytes second = SocketManager::DataToBytes(4, {2, 2});
    burst.insert(burst.end(), ping.begin(), ping.end());
    burst.insert(burst.end(), second.begin(), second.end());
    server.send(burst);
    const Bytes split = SocketManager::DataToBytes(5, Bytes(20, 5));
    // The 28-byte frame is cut after 3 bytes, inside the length field, and after 12, four bytes
    // into the payload.
    server.send(Bytes(split.begin(), split.begin() + 3));
    server.send(Bytes(split.begin() + 3, split.begin() + 12));
    EXPECT_TRUE(pump([this] { return messages.size() >= 2; }));
    EXPECT_EQ(messages.size(), 2u) << "the last frame is not whole yet";
    server.send(Bytes(split.begin() + 12, split.end()));
    ASSERT_TRUE(pump([this] { return messages.size() >= 3; }));
    EXPECT_EQ(messages, (std::vector<Message>{{3, {1}}, {4, {2, 2}}, {5, Bytes(20, 5)}}));

    socket.Connect("127.0.0.2", 1);
    frames(5);
    EXPECT_TRUE(socket.IsConnceted()) << "connecting while connected changes nothing";
    socket.SendMsg(8, {});
    // The 10 bytes from before plus an empty frame of 8 make 18, which shows that the first
    // connection is still the one in use.
    EXPECT_TRUE(server.waitReceived(18));
    socket.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(socket.IsConnceted());
    pump([&] { return server.peerClosed(); });
    EXPECT_TRUE(server.peerClosed());
    EXPECT_EQ(reconnected, 0) << "closing by hand is no lost connection";
}

TEST_F(Socket, PingsEveryFiveSecondsOfGameTimeUntilClosed) {
    LoopbackServer server;
    connectTo(server);
    frames(2);  // the ping timer is registered on the main thread
    // Counted with the ping timer already running, so a lower count after closing means it has
    // been released.
    const std::size_t timersBefore = TarnFramework::TimerManager::Instance().Count();
    frames(40, 0.1);  // 4 s
    EXPECT_TRUE(server.received().empty());
    // Another 1.2 s takes the game time past five seconds, which makes exactly one ping due: 8 +
    // 13 = 21 bytes.
    frames(12, 0.1);
    ASSERT_TRUE(server.waitReceived(21));
    const Bytes ping = server.received();
    EXPECT_EQ(ping, SocketManager::DataToBytes(
                        1, Bytes{'T', 'a', 'r', 'n', 'F', 'r', 'a', 'm', 'e', 'w', 'o', 'r', 'k'}));
    socket.Close();
    frames(2);
    EXPECT_LT(TarnFramework::TimerManager::Instance().Count(), timersBefore) << "the ping timer is released";
    // Six more seconds would bring another ping if the timer were still alive.
    frames(60, 0.1);
    EXPECT_EQ(server.received().size(), 21u);
}

TEST_F(Socket, APeerThatClosesIsALostConnection) {
    LoopbackServer server;
    connectTo(server);
    frames(2);  // the ping timer is registered
    const std::size_t timers = TarnFramework::TimerManager::Instance().Count();
    server.closeClient();
    ASSERT_TRUE(pump([this] { return reconnected > 0; }));
    EXPECT_FALSE(socket.IsConnceted());
    // A peer that closes in an orderly way is reported through OnReConnected, not as an error
    // code.
    EXPECT_EQ(lastError, 0);
    frames(2);
    EXPECT_LT(TarnFramework::TimerManager::Instance().Count(), timers) << "the ping timer is released";

    // The notice comes within the call itself, so the count is 2 without running a frame.
    socket.SendMsg(2, {1});
    EXPECT_EQ(reconnected, 2) << "a send without a connection is the reconnect notice";

    // The client may connect again, and starts from an empty buffer.
    LoopbackServer next;
    connected = 0;
    socket.Connect("127.0.0.1", next.port());
    ASSERT_TRUE(next.accept());
    ASSERT_TRUE(pump([this] { return connected > 0; }));
    next.send(SocketManager::DataToBytes(6, {6}));
    ASSERT_TRUE(pump([this] { return !messages.empty(); }));
    EXPECT_EQ(messages, (std::vector<Message>{{6, {6}}}));
}

TEST_F(Socket, ABrokenFrameLengthIsTheReceiveErrorAndCloses) {
    for (std::int32_t length : {3, Constants::MAX_FRAME_LEN + 1}) {
        LoopbackServer server;
        // Each round connects anew, so the marks of the previous one are cleared before they are
        // waited for again.
        lastError = 0;
        connected = 0;
        connectTo(server);
        Bytes header = SocketManager::DataToBytes(2, {});
        // Only the length field is overwritten; 3 is too short for the header, and the other value
        // is one past the maximum.
        for (int i = 0; i < 4; ++i) header[i] = std::uint8_t(static_cast<std::uint32_t>(length) >> (8 * i));
        server.send(header);
        ASSERT_TRUE(pump([this] { return lastError != 0; })) << length;
        EXPECT_EQ(lastError, ReceiveError);
        EXPECT_FALSE(socket.IsConnceted());
        EXPECT_TRUE(pump([&] { return server.peerClosed(); })) << "the socket is closed";
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(Socket, FailedConnectsReportTheirCodes) {
    foundation::test::LogCatcher log;
    socket.Connect("not-an-address", 80);
    ASSERT_TRUE(pump([this] { return failed > 0; }));
    EXPECT_EQ(lastError, BeginConnectError);
    EXPECT_TRUE(log.contains("not-an-address"));

    int port = 0;
    {
        LoopbackServer gone;  // a port nobody listens on once it closes
        port = gone.port();
    }
    socket.Connect("127.0.0.1", port);
    // Waits for the code rather than for failed, which the first attempt has already raised above
    // zero.
    ASSERT_TRUE(pump([this] { return lastError == ConnnectedError; }));
    EXPECT_FALSE(socket.IsConnceted());
    EXPECT_EQ(connected, 0);
}

// A full accept queue holds the handshake back, so the connect outlasts its wait.
TEST_F(Socket, ASlowConnectTimesOutThenCompletesUnlessClosed) {
    // A backlog of 0 keeps the accept queue as short as the system allows, so a few fillers block
    // it.
    LoopbackServer server(0);
    std::vector<int> fillers = fillAcceptQueue(server);
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(pump([this] { return timedOut > 0; }));
    EXPECT_EQ(connected, 0);
    EXPECT_FALSE(socket.IsConnceted());
    // Draining the queue lets the retried handshake through.
    std::atomic<bool> drained{false};
    // Keeps accepting in the background, since the client's handshake only gets through on a later
    // retry. Until the join below, this thread alone touches fillers.
    std::thread acceptor([&] {
        while (!drained) {
            pollfd p{server.listener(), POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                const int fd = ::accept4(server.listener(), nullptr, nullptr, SOCK_NONBLOCK);
                if (fd >= 0) fillers.push_back(fd);
            }
        }
    });
    // Ten seconds rather than pump's three, because the system waits longer between one handshake
    // retry and the next.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (connected == 0 && std::chrono::steady_clock::now() < end) {
        frame();
        std::this_thread::sleep_for(5ms);
    }
    drained = true;
    acceptor.join();
    EXPECT_EQ(connected, 1) << "the attempt was not cancelled by its time-out";
    EXPECT_TRUE(socket.IsConnceted());
    for (int fd : fillers) ::close(fd);
}

TEST_F(Socket, ClosingWhileConnectingAbandonsTheAttempt) {
    LoopbackServer server(0);
    std::vector<int> fillers = fillAcceptQueue(server);
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(pump([this] { return timedOut > 0; }));
    socket.Close();
    // Emptying the queue gives the abandoned attempt the chance to complete, so the zero count
    // below shows that the close held and not merely that the way was blocked.
    for (pollfd p{server.listener(), POLLIN, 0}; ::poll(&p, 1, 0) > 0;) {
        const int fd = ::accept4(server.listener(), nullptr, nullptr, SOCK_NONBLOCK);
        if (fd < 0) break;
        fillers.push_back(fd);
    }
    // At most 100 waits of 10 ms, about a second, for the worker to notice the close.
    for (int i = 0; i < 100 && TarnFramework::Foundation::TarnLoom::RunningCount() > 0; ++i) {
        frame();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(TarnFramework::Foundation::TarnLoom::RunningCount(), 0) << "the connecting worker has given up";
    EXPECT_EQ(connected, 0);
    EXPECT_FALSE(socket.IsConnceted());
    for (int fd : fillers) ::close(fd);
}

// Nothing on this machine lacks a route to itself: the connect call fails as it would there.
TEST_F(Socket, AConnectThatFailsAtOnceIsTheConnectFailureWithItsCode) {
    foundation::test::LogCatcher log;
    LoopbackServer server;
    // Stands in for the system call and fails the same way: errno set, -1 returned.
    socket.SetConnectCall([](int, const sockaddr*, socklen_t) {
        errno = ENETUNREACH;
        return -1;
    });
    socket.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(pump([this] { return lastError != 0; }));
    EXPECT_EQ(lastError, ConnnectedError);
    // A few more frames give a late receive error the chance to overwrite the code, which must not
    // happen.
    frames(3);
    EXPECT_EQ(lastError, ConnnectedError) << "no receive error follows";
    EXPECT_EQ(connected, 0);
    EXPECT_FALSE(socket.IsConnceted());
    EXPECT_FALSE(log.contains("连接成功"));
    EXPECT_TRUE(log.contains(std::strerror(ENETUNREACH)));

    // The same client connects once a route is there.
    socket.SetConnectCall({});
    connectTo(server);
}

// Senders on two threads while the peer reads nothing: every send returns at once, and the
// peer, once it reads, finds each frame whole and each sender's frames in order.
TEST_F(Socket, SendsReturnAtOnceAndKeepFramesWholeAndInOrder) {
    LoopbackServer server;
    const auto peer = connectSilently(server);
    ASSERT_TRUE(peer);

    // The sends run on their own thread so that a blocked one shows up as a missed deadline
    // instead of stopping the test here.
    auto sending = std::async(std::launch::async, [this] {
        for (std::uint8_t i = 0; i < 4; ++i) socket.SendMsg(100 + i, Bytes(kLargePayload / 4, i));
    });
    std::thread small([this] {
        for (std::uint8_t i = 0; i < 50; ++i) socket.SendMsg(200 + i, Bytes(3, i));
    });
    const bool returned = sending.wait_for(5s) == std::future_status::ready;
    EXPECT_TRUE(returned) << "a send waited for the peer to read";
    // Four frames of 8 MiB + 8 bytes and fifty of 3 + 8 bytes: 33,554,464 + 550 = 33,555,014.
    const std::size_t expected = 4 * (kLargePayload / 4 + 8) + 50 * 11;
    // Reading comes before the wait and the join, because senders blocked on the peer could finish
    // only once it reads.
    const Bytes stream = peer->read(expected);
    sending.wait();
    small.join();
    ASSERT_EQ(stream.size(), expected);
    std::vector<std::pair<int, Bytes>> frames;
    ASSERT_TRUE(splitFrames(stream, frames));
    std::vector<int> large, smallOnes;
    for (const auto& [protocol, payload] : frames) {
        // Protocols 100 to 103 are the large frames and 200 to 249 the small ones, so the
        // remainder is the sender's own index, which also fills the payload: 249 must carry three
        // bytes of 49.
        const int i = protocol % 100;
        EXPECT_EQ(payload, Bytes(protocol < 200 ? kLargePayload / 4 : 3, static_cast<std::uint8_t>(i)))
            << protocol;
        (protocol < 200 ? large : smallOnes).push_back(i);
    }
    EXPECT_EQ(large, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(smallOnes.size(), 50u);
    // The two senders may interleave in any way; only the order within each is fixed.
    EXPECT_TRUE(std::is_sorted(smallOnes.begin(), smallOnes.end()));
    EXPECT_EQ(lastError, 0);
}

TEST_F(Socket, ClosingEndsASendThePeerDoesNotRead) {
    LoopbackServer server;
    const auto peer = connectSilently(server);
    ASSERT_TRUE(peer);
    auto sending = std::async(std::launch::async, [this] { socket.SendMsg(9, Bytes(kLargePayload, 7)); });
    const bool returned = sending.wait_for(5s) == std::future_status::ready;
    if (!returned) peer->read(kLargePayload + 8);  // lets a send that waits for the peer end
    ASSERT_TRUE(returned) << "the send waited for the peer to read";
    socket.Close();
    EXPECT_EQ(closed, 1);
    // The peer still gets what the socket buffers held and then meets the end of the connection,
    // so it reads less than the whole frame.
    const Bytes got = peer->read(kLargePayload + 8);
    EXPECT_LT(got.size(), kLargePayload + 8) << "the rest of the frame was dropped with the connection";
    // Runs a few frames so that a late error or reconnect notice would be seen before the checks.
    frames(3);
    EXPECT_EQ(lastError, 0) << "a send ended by closing is no send failure";
    EXPECT_EQ(reconnected, 0);
}
