// A calendar date and time of day in ticks of 100 ns from 0001-01-01, with a kind.
//
// The kind says whether the wall-clock value is local time, UTC or unspecified; differences
// ignore it. Local time follows the device's zone; the current time comes from the engine's
// wall clock, which tests replace.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <string>

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // The last tick of 9999-12-31, the latest date a saved time may name; the earliest is tick 0.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified, int millisecond = 0);
    static DateTime FromTimePoint(engine::Time::WallClock::time_point t);  // UTC
    static DateTime UtcNow();
    static DateTime Now();  // local
    static DateTime UnixEpoch() { return FromParts(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    engine::Time::WallClock::time_point ToTimePoint() const;  // of the UTC instant

    DateTime AddTicks(std::int64_t t) const { return {ticks + t, kind}; }
    DateTime AddSeconds(double s) const;
    DateTime AddMilliseconds(double ms) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(tickOfDay() / (3600 * kTicksPerSecond)); }
    int Minute() const { return static_cast<int>(tickOfDay() / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(tickOfDay() / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(tickOfDay() / 10'000 % 1000); }
    // 0 Sunday to 6 Saturday.
    int DayOfWeek() const;
    DateTime Date() const { return {ticks - tickOfDay(), kind}; }

    // Seconds from `other` to this, whatever the kinds.
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(ticks - other.ticks) / static_cast<double>(kTicksPerSecond);
    }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

private:
    std::int64_t tickOfDay() const {
        const std::int64_t r = ticks % kTicksPerDay;
        return r < 0 ? r + kTicksPerDay : r;
    }
};

// Saved as {"ticks": ticks, "kind": kind}, exactly.
template <>
struct engine::Codec<DateTime> {
    static const FieldCodec& get();
};
