// The game's clock: network time from one SNTP query, counted forward with the uptime.
//
// On creation the service asks the time server once, on a worker thread, and waits up to
// three seconds of real time over several frames. Only a reply of at least 48 bytes from the
// server asked is taken; anything else, or no reply in time, falls back to the device clock.
// A blocked query never delays quitting: the worker is cut loose and its socket shut.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "foundation/Singleton.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Foundation {

// Handlers may be added and removed from any thread.
class SharedEvent {
public:
    void add(engine::Action<> a);
    void remove(const engine::Action<>& a);
    void raise();

private:
    std::mutex mutex_;
    std::shared_ptr<const std::vector<engine::Action<>>> list_;
};

class NTPDate : public MonoSingleton<NTPDate> {
    RF_COMPONENT(NTPDate, MonoSingleton<NTPDate>)
public:
    using DateTime = engine::Time::WallClock::time_point;

    static constexpr std::uint16_t NTP_SERVER_PORT = 123;
    static constexpr int NTP_BUFFER_SIZE = 48;
    static constexpr std::uint8_t NTP_HEADER = 0x23;
    static constexpr float NTP_TIMEOUT = 3.0f;
    // The server asked; the build's setting unless the game names another. An empty name
    // asks nothing: the device clock serves.
    static std::string NTP_SERVER();
    static void SetServer(std::string host, std::uint16_t port = NTP_SERVER_PORT);
    static std::uint16_t ServerPort();

    NTPDate();
    ~NTPDate() override;

    // The handler lists of the two events; adding and removing is safe from any thread.
    using TimeInitialized = SharedEvent;
    using TimeRequestError = SharedEvent;
    TimeInitialized OnTimeInitialized;
    TimeRequestError OnTimeRequestError;

    DateTime Date();
    bool IsTimeInitialized() const { return isTimeInitialized; }
    void SetIsTimeInitialized(bool value);
    void RefreshNetworkTimeAsync();
    void SetTime(DateTime time);
    void Reset();
    void Dispose() override;
    static float GetSystemUptime() { return engine::Time::realtimeSinceStartup(); }
    bool QueryRunning() const;

    // The network time of a reply's transmit stamp; none for a zero stamp.
    static bool TimeOfReply(const std::vector<std::uint8_t>& reply, DateTime& out);
    // A reply is taken only with a time from the day of the build to five years after it;
    // any other falls back to the device clock, as a lost one does.
    static DateTime EarliestPlausible();
    static bool IsPlausible(DateTime t);

    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

protected:
    void awake() override;  // starts the first query; Instance stores the instance

private:
    struct Query;
    engine::Routine wait(std::shared_ptr<Query> q);
    void closeSocket();

    bool isTimeInitialized = false;
    DateTime ntpDate;
    DateTime initialDate;
    float updateTime = 0;
    float lastSytemUptime = 0;
    std::shared_ptr<Query> query_;
};

}  // namespace Foundation
