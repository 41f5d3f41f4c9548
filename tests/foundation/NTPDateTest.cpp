/*
 * Runs NTPDate against a UDP server on loopback and checks when it takes an answer and when it
 * falls back to the device clock. The server answers on its own thread, the service waits on a
 * worker, and the test thread runs the frames that drive the service's clock. A test calls
 * SetServer before Instance(), because making the instance starts the first query. The device
 * clock is held at 2001, so the date read back tells an accepted answer from a fallback. Short
 * sleeps give the two threads real time, while the three-second wait is counted in frames.
 */
#include "foundation/NTPDate.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

using Foundation::NTPDate;
using foundation::test::Fixture;
using namespace std::chrono_literals;

namespace {
// A time server on loopback that answers each request as told.
class LoopbackServer {
public:
    // Silent counts the request and sends nothing, Short cuts the reply to 20 of its 48 bytes,
    // ZeroStamp leaves the time at zero, and OtherSender sends a full reply from a second socket.
    enum class Mode { Answer, Silent, Short, ZeroStamp, OtherSender };
    explicit LoopbackServer(Mode mode, std::uint32_t seconds = 0) : mode_(mode), seconds_(seconds) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reads back below. A fixed
        // number could clash with another run.
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, as serve() uses the socket at once. A request that arrives before the
        // thread first receives waits in the bound socket.
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters: the shutdown ends the blocked receive, the join waits for the thread to
    // leave, and only then is the descriptor closed. Closed earlier, its number could be reused
    // while the thread still receives on it.
    ~LoopbackServer() {
        shutdown(fd_, SHUT_RDWR);  // wakes the server's receive
        thread_.join();
        close(fd_);
    }
    std::uint16_t port() const { return port_; }
    int requests() const { return requests_; }
    std::array<std::uint8_t, 48> lastRequest() const { return last_; }

private:
    void serve() {
        for (;;) {
            std::array<std::uint8_t, 64> in{};
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n =
                recvfrom(fd_, in.data(), in.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0) return;
            std::copy_n(in.begin(), 48, last_.begin());
            // Raised after the copy, so a test that has seen the new count through the atomic can
            // read that request's bytes, as long as no further request comes in.
            ++requests_;
            if (mode_ == Mode::Silent) continue;
            std::array<std::uint8_t, 48> out{};
            // In an NTP packet's first byte, 0x24 means version 4 in server mode; the client's
            // 0x23, checked in the first test, is version 4 in client mode.
            out[0] = 0x24;
            if (mode_ != Mode::ZeroStamp) {
                // The seconds go out with the highest byte first, at bytes 40 to 43, with shifts
                // of 24, 16, 8 and 0. Byte 44 is the top of the 32-bit fraction, so 0x80 there is
                // one half.
                for (int i = 0; i < 4; ++i) out[40 + i] = static_cast<std::uint8_t>(seconds_ >> (24 - 8 * i));
                out[44] = 0x80;  // half a second
            }
            const std::size_t size = mode_ == Mode::Short ? 20 : 48;
            if (mode_ == Mode::OtherSender) {
                // A full answer, but from a port the client never asked.
                const int other = socket(AF_INET, SOCK_DGRAM, 0);
                sendto(other, out.data(), size, 0, reinterpret_cast<sockaddr*>(&from), len);
                close(other);
                continue;
            }
            sendto(fd_, out.data(), size, 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }
    Mode mode_;
    std::uint32_t seconds_;
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<int> requests_{0};
    std::array<std::uint8_t, 48> last_{};
    std::thread thread_;
};

// The first number is the span from 1900 to 1970, the second from 1970 to 2030. Their sum,
// 4102444800, is still below 2^32, so this stamp has not wrapped.
constexpr std::uint32_t k2030 = 2208988800u + 1893456000u;  // 2030-01-01 in seconds since 1900

double secondsOf(NTPDate::DateTime t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}
// A year after the build's day, in seconds since 1970: a time the service takes.
double answerSeconds() {
    // Counted from EarliestPlausible(), as a fixed date would in time fall behind the build's day
    // and be refused.
    return secondsOf(NTPDate::EarliestPlausible()) + 365 * 86400.0;
}
// The same in the reply's seconds since 1900.
std::uint32_t answerStamp() {
    // Added in 64 bits and then cut to 32, so a date past the wrap in 2036 gives the small stamp a
    // real reply would carry.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(answerSeconds()) + 2208988800u);
}

// Counts what the service tells its listeners.
struct Heard : engine::Trackable {
    explicit Heard(NTPDate* n) {
        n->OnTimeInitialized.add(engine::Action<>(*this, [this] { ++initialised; }));
        n->OnTimeRequestError.add(engine::Action<>(*this, [this] { ++errors; }));
    }
    int initialised = 0, errors = 0;
};

class NetworkTime : public ::testing::Test, public Fixture {
protected:
    NetworkTime() {
        // The device clock stands at 2001, far from any answer.
        engine::Time::setWallClock([] { return engine::Time::WallClock::time_point(978307200s); });
    }
    ~NetworkTime() override { NTPDate::SetServer(original_); }
    // Frames until the service is initialised or `limit` frames of 1/30 s have passed, giving
    // the worker real time to talk to the server.
    void runUntilSettled(NTPDate* n, int limit = 200) {
        // 200 frames are about 6.7 s on the service's clock, well past its three-second wait, for
        // some 0.4 s of real sleeping.
        for (int i = 0; i < limit && n->QueryRunning(); ++i) {
            frame();
            std::this_thread::sleep_for(2ms);
        }
        // The loop can end as soon as the worker is done, with no frame run since. Two more give
        // the service its turn to take up the result.
        frames(2);
    }
    // Read while the fixture is built, before a test points the service elsewhere. The setting is
    // static, so without the destructor's call it would carry over into the next test.
    std::string original_ = NTPDate::NTP_SERVER();
};

}  // namespace

TEST_F(NetworkTime, AnAnswerSetsTheBaseAndUptimeCountsOn) {
    LoopbackServer server(LoopbackServer::Mode::Answer, answerStamp());
    NTPDate::SetServer("127.0.0.1", server.port());
    NTPDate* n = NTPDate::Instance();
    Heard heard(n);
    EXPECT_NEAR(secondsOf(n->Date()), 978307200.0, 1.0) << "the device clock until an answer";
    runUntilSettled(n);
    ASSERT_TRUE(n->IsTimeInitialized());
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(server.lastRequest()[0], 0x23);
    // The 0.5 is the fraction in the reply. The tolerance covers frames run since the answer was
    // taken, such as the two settling frames, 0.07 s.
    EXPECT_NEAR(secondsOf(n->Date()), answerSeconds() + 0.5, 0.2);
    // From here the date must follow uptime alone: the device clock drops to 1970, and 30 frames
    // of 1/30 s still have to move the date on by one second.
    const double before = secondsOf(n->Date());
    engine::Time::setWallClock(
        [] { return engine::Time::WallClock::time_point(0s); });  // the device clock jumps
    frames(30);                                                   // one second of uptime
    EXPECT_NEAR(secondsOf(n->Date()) - before, 1.0, 0.01);
    EXPECT_EQ(heard.initialised, 1);
    EXPECT_EQ(heard.errors, 0);
}

TEST_F(NetworkTime, NoAnswerFallsBackAfterThreeSeconds) {
    foundation::test::LogCatcher log;
    LoopbackServer server(LoopbackServer::Mode::Silent);
    NTPDate::SetServer("127.0.0.1", server.port());
    int errors = 0;
    struct Owner : engine::Trackable {
    } owner;
    NTPDate* n = NTPDate::Instance();
    n->OnTimeRequestError.add(engine::Action<>(owner, [&] { ++errors; }));
    // 80 frames stay under the limit and the 15 below bring the total to 95, or 3.2 s, so the
    // fallback has to fall between the two checks.
    frames(80);  // 2.7 s
    EXPECT_FALSE(n->IsTimeInitialized());
    frames(15);
    EXPECT_TRUE(n->IsTimeInitialized());
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.contains("NTP is using device time."));
    EXPECT_NEAR(secondsOf(n->Date()), 978307200.0, 1.0);
    EXPECT_TRUE(n->QueryRunning()) << "the worker still waits; quitting cuts it loose";
    // The fallback came by frame time, with hardly any real time gone, so the worker is still
    // blocked. Quitting must release it without another frame, which is why the loop below just
    // sleeps.
    rt->app().notifyQuit();
    for (int i = 0; i < 200 && n->QueryRunning(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(n->QueryRunning());
}

TEST_F(NetworkTime, AShortReplyOrAnotherSenderLeadsToTheDeviceClock) {
    LoopbackServer server(LoopbackServer::Mode::Short, answerStamp());
    NTPDate::SetServer("127.0.0.1", server.port());
    NTPDate* n = NTPDate::Instance();
    runUntilSettled(n);
    // True after a fallback as well; it is the date, still in 2001, that shows the reply was
    // refused. Its 20 bytes end before the time at byte 40.
    EXPECT_TRUE(n->IsTimeInitialized());
    EXPECT_NEAR(secondsOf(n->Date()), 978307200.0, 1.0);
}

TEST_F(NetworkTime, ResumingAfterTheUptimeWentBackAsksAgain) {
    LoopbackServer server(LoopbackServer::Mode::Answer, answerStamp());
    NTPDate::SetServer("127.0.0.1", server.port());
    NTPDate* n = NTPDate::Instance();
    runUntilSettled(n);
    ASSERT_TRUE(n->IsTimeInitialized());
    frames(10);
    (void)n->Date();
    rt->app().setPaused(true);
    rt->app().setPaused(false);
    EXPECT_FALSE(n->QueryRunning()) << "the uptime only went forward";
    // The uptime now reads less than before, so a base tied to it no longer holds, and the next
    // resume has to ask the server again.
    engine::Time::setRealClock([] { return 0.0; });  // the uptime restarts from zero
    rt->app().setPaused(true);
    rt->app().setPaused(false);
    // Waits on both conditions, since a query can be running before its request has reached the
    // server.
    for (int i = 0; i < 200 && (n->QueryRunning() || server.requests() < 2); ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(NetworkTime, AnAnswerFromAnotherSenderIsNotTaken) {
    LoopbackServer server(LoopbackServer::Mode::OtherSender, answerStamp());
    NTPDate::SetServer("127.0.0.1", server.port());
    NTPDate* n = NTPDate::Instance();
    // A fixed 100 frames, or 3.3 s on the service's clock, because the wait has to run out before
    // the fallback comes.
    for (int i = 0; i < 100; ++i) {
        frame();
        std::this_thread::sleep_for(1ms);
    }
    // Shows that the request did arrive, so the fallback is not down to a query that was never
    // sent.
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(n->IsTimeInitialized()) << "fell back once the wait ran out";
    EXPECT_NEAR(secondsOf(n->Date()), 978307200.0, 1.0);
}

// A reply whose time cannot be now (none at all, before the build, or a small stamp that the
// era after 2036 would read decades ahead) is no answer: the device clock stands in.
TEST_F(NetworkTime, AnImplausibleReplyLeadsToTheDeviceClock) {
    for (const bool zero : {true, false}) {
        SCOPED_TRACE(zero ? "zero stamp" : "small stamp");
        LoopbackServer server(zero ? LoopbackServer::Mode::ZeroStamp : LoopbackServer::Mode::Answer, 1000);
        NTPDate::SetServer("127.0.0.1", server.port());
        NTPDate* n = NTPDate::Instance();  // its first query starts as it is made
        // On the second pass the instance already exists and Instance() starts nothing, so a reset
        // has to. On the first pass a reset would add a second query and could upset the count of
        // one request.
        if (!zero) n->Reset();
        runUntilSettled(n);
        EXPECT_EQ(server.requests(), 1);
        EXPECT_TRUE(n->IsTimeInitialized());
        EXPECT_NEAR(secondsOf(n->Date()), 978307200.0, 1.0);
    }
    const double day = secondsOf(NTPDate::EarliestPlausible());
    EXPECT_EQ(std::fmod(day, 86400.0), 0.0);
    // The earliest day itself is accepted and one second before it is not. The upper limit is
    // pinned loosely, somewhere between four and seven years later.
    for (const auto& [after, plausible] : std::vector<std::pair<double, bool>>{
             {-1, false}, {0, true}, {4 * 365 * 86400.0, true}, {7 * 365 * 86400.0, false}})
        EXPECT_EQ(NTPDate::IsPlausible(NTPDate::EarliestPlausible() +
                                       std::chrono::duration_cast<NTPDate::DateTime::duration>(
                                           std::chrono::duration<double>(after))),
                  plausible)
            << after;
}

// A query that a reset replaces ends without a word: the new answer sets the base, and
// nothing falls back to the device clock or reports an error on the old one's account.
TEST_F(NetworkTime, AResetDropsTheQueryItReplaces) {
    foundation::test::LogCatcher log;
    LoopbackServer silent(LoopbackServer::Mode::Silent);
    LoopbackServer answer(LoopbackServer::Mode::Answer, answerStamp());
    NTPDate::SetServer("127.0.0.1", silent.port());
    NTPDate* n = NTPDate::Instance();
    Heard heard(n);
    // Waits for the request to arrive, so that the reset replaces a query that is really in
    // flight.
    for (int i = 0; i < 500 && silent.requests() < 1; ++i) std::this_thread::sleep_for(1ms);
    frames(3);
    NTPDate::SetServer("127.0.0.1", answer.port());
    n->Reset();
    runUntilSettled(n);
    frames(100);  // past the old query's three seconds
    EXPECT_TRUE(n->IsTimeInitialized());
    // The date has moved on with the frames run since the answer, 3.3 s for the last 100 alone,
    // hence the wide tolerance. A fallback to 2001 would still miss it by years.
    EXPECT_NEAR(secondsOf(n->Date()), answerSeconds(), 10.0) << "the answer's time";
    EXPECT_EQ(heard.initialised, 1);
    EXPECT_EQ(heard.errors, 0);
    EXPECT_FALSE(log.contains("NTP is using device time."));
}

TEST(NetworkTimeReply, StampsReadAcrossTheEraWrap) {
    std::vector<std::uint8_t> r(48, 0);
    // Writes the seconds with the highest byte first: k2030 becomes F4 86 57 00.
    auto put = [&r](std::uint32_t s) {
        for (int i = 0; i < 4; ++i)
            r[static_cast<std::size_t>(40 + i)] = static_cast<std::uint8_t>(s >> (24 - 8 * i));
    };
    NTPDate::DateTime t;
    put(k2030);
    ASSERT_TRUE(NTPDate::TimeOfReply(r, t));
    EXPECT_NEAR(secondsOf(t), 1893456000.0, 1e-3);
    put(1000);  // 2036-02-07 plus 1000 s: the next era
    ASSERT_TRUE(NTPDate::TimeOfReply(r, t));
    // The 32-bit count wraps 2^32 - 2208988800 = 2085978496 seconds after 1970, and the stamp's
    // 1000 is added to that.
    EXPECT_NEAR(secondsOf(t), 2085978496.0 + 1000.0, 1e-3);
    // One byte short, and filled with ones so that the stamp is not zero: the length is the reason
    // for the refusal.
    EXPECT_FALSE(NTPDate::TimeOfReply(std::vector<std::uint8_t>(47, 1), t));
}
