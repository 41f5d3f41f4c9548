/*
 * Keeps a clock as a pair, a wall time and the uptime at which it was set, and adds the uptime
 * passed since. RefreshNetworkTimeAsync starts a query: a detached worker does the blocking socket
 * work and fills a shared Query, while the wait routine polls it each frame and, if the query is
 * still current, calls SetTime with the network time or the device's. The atomic flag running
 * hands the results over, and socketMutex guards changes to the socket handle, which closeSocket
 * may shut from outside the worker.
 */
#include "foundation/NTPDate.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifndef RUINFIELD_NTP_SERVER
#define RUINFIELD_NTP_SERVER "pool.ntp.org"
#endif

namespace Foundation {

void SharedEvent::add(engine::Action<> a) {
    std::lock_guard lock(mutex_);
    // A published list is never altered: a copy is changed and swapped in, so a raise under way
    // keeps walking its own snapshot.
    auto next = list_ ? std::make_shared<std::vector<engine::Action<>>>(*list_)
                      : std::make_shared<std::vector<engine::Action<>>>();
    next->push_back(std::move(a));
    list_ = std::move(next);
}

void SharedEvent::remove(const engine::Action<>& a) {
    std::lock_guard lock(mutex_);
    if (!list_) return;
    auto next = std::make_shared<std::vector<engine::Action<>>>(*list_);
    // Searches from the back, so of equal handlers the newest goes: from A, B, A the last A is
    // taken out. An absent handler leaves an equal copy of the list.
    for (auto it = next->rbegin(); it != next->rend(); ++it) {
        if (*it == a) {
            next->erase(std::next(it).base());
            break;
        }
    }
    list_ = std::move(next);
}

void SharedEvent::raise() {
    std::shared_ptr<const std::vector<engine::Action<>>> snapshot;
    {
        // Only the pointer is copied under the lock. Handlers run after it is released, so one of
        // them may call add or remove without a deadlock; a handler removed meanwhile still runs
        // this once.
        std::lock_guard lock(mutex_);
        snapshot = list_;
    }
    if (snapshot)
        for (const auto& a : *snapshot) a();
}

namespace {
struct ServerSetting {
    std::string host;
    std::uint16_t port = NTPDate::NTP_SERVER_PORT;
};
ServerSetting& server() {
    static ServerSetting s = [] {
        ServerSetting out;
        const char* env = std::getenv("RUINFIELD_NTP_SERVER");
        // A non-empty environment variable wins over the built-in name. This runs once, at first
        // use, and SetServer overwrites the result.
        out.host = env && *env ? env : RUINFIELD_NTP_SERVER;
        return out;
    }();
    return s;
}
}  // namespace

std::string NTPDate::NTP_SERVER() {
    return server().host;
}
std::uint16_t NTPDate::ServerPort() {
    return server().port;
}
void NTPDate::SetServer(std::string host, std::uint16_t port) {
    server().host = std::move(host);
    server().port = port;
}

// What the worker and the main thread share for one query. The worker writes `reply` and
// `warning` before it clears `running`; the main thread reads them only after that.
struct NTPDate::Query {
    std::atomic<bool> running{true};
    std::mutex socketMutex;
    // Written only under socketMutex, as is cancelled; -1 means no open socket.
    int fd = -1;
    bool cancelled = false;
    std::vector<std::uint8_t> reply;
    std::string warning;
    std::string host;
    std::uint16_t port = 0;
};

// Pairs the device time with the present uptime, so Date has an answer before any query has ended.
NTPDate::NTPDate() : ntpDate(engine::Time::now()), initialDate(DateTime{}), updateTime(GetSystemUptime()) {}

NTPDate::~NTPDate() {
    closeSocket();
}

void NTPDate::awake() {
    if (!QueryRunning()) RefreshNetworkTimeAsync();
}

bool NTPDate::QueryRunning() const {
    return query_ && query_->running.load(std::memory_order_acquire);
}

NTPDate::DateTime NTPDate::Date() {
    const float now = GetSystemUptime();
    // Kept for onApplicationPause to compare with. As an example of the sum below, a time of
    // 12:00:00 set at uptime 50 reads 12:00:30 at uptime 80.
    lastSytemUptime = now;
    const auto elapsed =
        std::chrono::duration<double>(static_cast<double>(now) - static_cast<double>(updateTime));
    return ntpDate + std::chrono::duration_cast<engine::Time::WallClock::duration>(elapsed);
}

void NTPDate::SetIsTimeInitialized(bool value) {
    if (value == isTimeInitialized) return;
    isTimeInitialized = value;
    if (value) OnTimeInitialized.raise();
}

void NTPDate::SetTime(DateTime time) {
    // Both halves of the pair are set before the event, so a handler that calls Date gets the new
    // time. Once initialized, further calls move the clock without raising the event.
    updateTime = GetSystemUptime();
    ntpDate = time;
    if (!isTimeInitialized) {
        isTimeInitialized = true;
        OnTimeInitialized.raise();
    }
}

void NTPDate::RefreshNetworkTimeAsync() {
    auto q = std::make_shared<Query>();
    // Copied into the query, so the worker never reads the shared setting and a later SetServer
    // counts from the next query.
    q->host = NTP_SERVER();
    q->port = ServerPort();
    query_ = q;
    // Started on the runtime, since the first query begins before the component is enabled.
    engine::Runtime::get().routines().start(this, "ntp", wait(q));
    if (q->host.empty()) {
        // No server named: nothing is asked, and the device clock serves.
        q->warning = "Cannot get time via NTP: no time server is set";
        q->running.store(false, std::memory_order_release);
        return;
    }
    // The worker holds its own share of the query, so it may outlive this component.
    std::thread([q] {
        struct Guard {
            Query& q;
            ~Guard() { q.running.store(false, std::memory_order_release); }
        };
        // Declared first, so destroyed last: whichever return is taken, running is cleared after
        // the reply and warning are written.
        Guard done{*q};
        q->reply.clear();
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        const std::string port = std::to_string(q->port);
        if (int rc = getaddrinfo(q->host.c_str(), port.c_str(), &hints, &found); rc != 0 || !found) {
            q->warning = fmt::format("Cannot get time via NTP: {}", gai_strerror(rc));
            return;
        }
        std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
        {
            std::lock_guard lock(q->socketMutex);
            // The name lookup can block and closeSocket cannot interrupt it, so a cancel made
            // meanwhile is noticed here, before a socket is opened.
            if (q->cancelled) return;
            q->fd = socket(found->ai_family, SOCK_DGRAM, 0);
            if (q->fd < 0) {
                q->warning = fmt::format("Cannot open UDP port: {}", std::strerror(errno));
                return;
            }
        }
        auto closeFd = [&q] {
            // Closing and resetting under one lock keeps closeSocket from shutting a descriptor
            // number that the system has already given to something else.
            std::lock_guard lock(q->socketMutex);
            if (q->fd >= 0) ::close(q->fd);
            q->fd = -1;
        };
        // Connecting the socket makes the kernel drop datagrams from anyone but the server.
        std::array<std::uint8_t, NTP_BUFFER_SIZE> packet{};
        // In binary 00 100 011: no leap warning, version 4, client mode. The rest of the request
        // stays zero.
        packet[0] = NTP_HEADER;
        if (::connect(q->fd, found->ai_addr, found->ai_addrlen) != 0 ||
            ::send(q->fd, packet.data(), packet.size(), 0) != static_cast<ssize_t>(packet.size())) {
            q->warning = fmt::format("Cannot get time via NTP: {}", std::strerror(errno));
            closeFd();
            return;
        }
        std::array<std::uint8_t, 512> buffer{};
        const ssize_t n = ::recv(q->fd, buffer.data(), buffer.size(), 0);
        if (n >= NTP_BUFFER_SIZE) {
            q->reply.assign(buffer.begin(), buffer.begin() + n);
        } else if (n < 0) {
            q->warning = fmt::format("Cannot get time via NTP: {}", std::strerror(errno));
        } else {
            q->warning = "Cannot get time via NTP: no usable reply";
        }
        closeFd();
    }).detach();
}

engine::Routine NTPDate::wait(std::shared_ptr<Query> q) {
    const float start = GetSystemUptime();
    while (q->running.load(std::memory_order_acquire) && GetSystemUptime() - start < NTP_TIMEOUT)
        co_await engine::NextFrame{};
    // A reset has started another query: this one's outcome is no longer asked for.
    if (q != query_) co_return;
    // After a timeout the worker may still be writing, so reply and warning are left alone and the
    // device time is used.
    if (!q->running.load(std::memory_order_acquire)) {
        if (!q->warning.empty()) engine::Log::warning("{}", q->warning);
        if (!q->reply.empty()) {
            DateTime t;
            if (TimeOfReply(q->reply, t) && t > initialDate && IsPlausible(t)) {
                SetTime(t);
                co_return;
            }
            engine::Log::warning("NTP reply holds no plausible time.");
        }
    }
    // The clock is set first, so handlers of the error event already find a usable time;
    // OnTimeInitialized, if due, comes before the error event.
    SetTime(engine::Time::now());
    engine::Log::warning("NTP is using device time.");
    OnTimeRequestError.raise();
}

NTPDate::DateTime NTPDate::EarliestPlausible() {
    return DateTime(
        std::chrono::duration_cast<DateTime::duration>(std::chrono::seconds(RUINFIELD_BUILD_DAY)));
}

bool NTPDate::IsPlausible(DateTime t) {
    // Five years of 365 days and one leap day, 1826 days in all; both ends of the span count as
    // plausible.
    constexpr auto kSpan = std::chrono::hours(24 * (5 * 365 + 1));
    const DateTime earliest = EarliestPlausible();
    return t >= earliest && t - earliest <= kSpan;
}

bool NTPDate::TimeOfReply(const std::vector<std::uint8_t>& reply, DateTime& out) {
    if (reply.size() < static_cast<std::size_t>(NTP_BUFFER_SIZE)) return false;
    auto be32 = [&reply](std::size_t at) {
        return (std::uint32_t{reply[at]} << 24) | (std::uint32_t{reply[at + 1]} << 16) |
               (std::uint32_t{reply[at + 2]} << 8) | std::uint32_t{reply[at + 3]};
    };
    // The transmit stamp fills bytes 40 to 47, big-endian: whole seconds, then the fraction of a
    // second.
    const std::uint32_t s = be32(40);
    const std::uint32_t f = be32(44);
    if (s == 0 && f == 0) return false;  // no time at all
    // Stamps with the top bit clear count from 2036, when the 32-bit seconds wrapped.
    const std::int64_t seconds =
        (s & 0x80000000u) ? std::int64_t{s} : std::int64_t{s} + (std::int64_t{1} << 32);
    // 70 years with 17 leap days are 25567 days of 86400 seconds. A stamp of 1 second has its top
    // bit clear, so it becomes 4294967297 and gives 2085978497 seconds after 1970.
    constexpr std::int64_t k1900To1970 = 2208988800;
    const double sinceEpoch = static_cast<double>(seconds - k1900To1970) + f / 4294967295.0;
    out = DateTime{} + std::chrono::duration_cast<engine::Time::WallClock::duration>(
                           std::chrono::duration<double>(sinceEpoch));
    return true;
}

void NTPDate::closeSocket() {
    if (!query_) return;
    std::lock_guard lock(query_->socketMutex);
    query_->cancelled = true;
    if (query_->fd >= 0) ::shutdown(query_->fd, SHUT_RDWR);  // wakes a blocked receive
}

void NTPDate::Reset() {
    // Cleared so that the next SetTime raises OnTimeInitialized again. The old socket must be shut
    // before the refresh, which replaces query_ and with it the way to reach that socket.
    isTimeInitialized = false;
    closeSocket();
    RefreshNetworkTimeAsync();
}

void NTPDate::Dispose() {
    closeSocket();
}

void NTPDate::onApplicationPause(bool paused) {
    if (paused) return;
    // An uptime below the last one Date read means the count has gone back, so the stored pair no
    // longer fits and a new time is asked for.
    if (isTimeInitialized && GetSystemUptime() < lastSytemUptime && !QueryRunning())
        RefreshNetworkTimeAsync();
}

void NTPDate::onApplicationQuit() {
    closeSocket();
    MonoSingleton<NTPDate>::onApplicationQuit();
}

}  // namespace Foundation
