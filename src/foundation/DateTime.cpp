/*
 * Converts between calendar dates, 100 ns ticks, engine clock points and JSON. Calendar work goes
 * through a day count from 0001-01-01, with daysFromCivil and civilFromDays as inverses, and clock
 * work goes through the Unix epoch expressed in ticks. Divisions of ticks round down, so that
 * instants before an origin land in the right day or second. Zone changes look up the offset for
 * the instant in question and set the kind, which the Add functions leave alone.
 */
#include "foundation/DateTime.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <ctime>

namespace {
// Days from 0001-01-01 for a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    // The calendar repeats after 400 years, or 146097 days. The adjustment for negative years
    // makes the division round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The day of the March-based year; the 153 / 5 step reproduces the 31 and 30 day months. March
    // 1 gives 0 and April 1 gives 155 / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The two constants move the origin from 0000-03-01 to 0001-01-01, 306 days later. For
    // 0001-01-01 itself doe is 306 and the result 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;  // 1970 is day 719162
}
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z = z - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era, 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The month counted from March, 0 to 11. Day 306 gives 1532 / 153 = 10, which is January, and
    // the year goes up by one below.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}
constexpr std::int64_t kUnixEpochTicks = 719162LL * DateTime::kTicksPerDay;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division truncates toward zero; a remainder with differing signs means the quotient is
    // one too high. -7 / 2 gives -3 and becomes -4.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
// The zone's offset from UTC in seconds at a UTC instant.
long offsetAt(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // If the system cannot convert the instant, the zone counts as UTC.
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}
}  // namespace

// The time parts are summed without range checks, so an excess carries over: second 90 means one
// minute and 30 seconds.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind, int millisecond) {
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t t = days * kTicksPerDay +
                           (std::int64_t{hour} * 3600 + minute * 60 + second) * kTicksPerSecond +
                           std::int64_t{millisecond} * 10'000;
    return {t, kind};
}

DateTime DateTime::FromTimePoint(engine::Time::WallClock::time_point tp) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(tp.time_since_epoch()).count();
    // Rounding down keeps times before 1970 in order: -50 ns becomes tick -1 relative to the
    // epoch, not 0.
    return {kUnixEpochTicks + floorDiv(ns, 100), DateTimeKind::Utc};
}

DateTime DateTime::UtcNow() {
    return FromTimePoint(engine::Time::now());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
    // An unspecified kind is converted as if it were UTC here, whereas ToUniversalTime takes it as
    // local.
    if (kind == DateTimeKind::Local) return *this;
    const std::int64_t unixSeconds = floorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
    return {ticks + std::int64_t{offsetAt(unixSeconds)} * kTicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset in force at the wall-clock value: found by trying the offset at a first guess.
    const std::int64_t wall = floorDiv(ticks - kUnixEpochTicks, kTicksPerSecond);
    // The first lookup reads the wall value as UTC and may fall on the wrong side of a clock
    // change. Where the offset goes from 1 h to 2 h at 01:00 UTC, wall time 01:30 first yields 2
    // h; the second lookup, at 23:30 UTC, yields the correct 1 h.
    long offset = offsetAt(wall);
    offset = offsetAt(wall - offset);
    return {ticks - std::int64_t{offset} * kTicksPerSecond, DateTimeKind::Utc};
}

engine::Time::WallClock::time_point DateTime::ToTimePoint() const {
    const DateTime utc = ToUniversalTime();
    const std::int64_t sinceEpoch = utc.ticks - kUnixEpochTicks;
    return engine::Time::WallClock::time_point(std::chrono::duration_cast<engine::Time::WallClock::duration>(
        std::chrono::nanoseconds(sinceEpoch * 100)));
}

DateTime DateTime::AddSeconds(double s) const {
    // Rounds to the nearest tick, so a fraction such as 0.1 that a double cannot hold exactly
    // still gives 1,000,000 ticks.
    return AddTicks(static_cast<std::int64_t>(std::llround(s * static_cast<double>(kTicksPerSecond))));
}
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(static_cast<std::int64_t>(std::llround(ms * 10'000.0)));
}

int DateTime::Year() const {
    std::int64_t y;
    unsigned m, d;
    civilFromDays(floorDiv(ticks, kTicksPerDay), y, m, d);
    return static_cast<int>(y);
}
int DateTime::Month() const {
    std::int64_t y;
    unsigned m, d;
    civilFromDays(floorDiv(ticks, kTicksPerDay), y, m, d);
    return static_cast<int>(m);
}
int DateTime::Day() const {
    std::int64_t y;
    unsigned m, d;
    civilFromDays(floorDiv(ticks, kTicksPerDay), y, m, d);
    return static_cast<int>(d);
}
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    const std::int64_t days = floorDiv(ticks, kTicksPerDay);
    // The second modulo keeps days before the origin in range: day 0 gives 1, Monday, and day -1
    // gives 0, Sunday.
    return static_cast<int>(((days + 1) % 7 + 7) % 7);
}

namespace {
struct DateTimeCodec final : engine::FieldCodec {
    bool read(const engine::Json& j, void* t, engine::FieldContext& ctx) const override {
        long long ticks = 0;
        // contains comes before the lookup because operator[] on a const Json requires the key to
        // exist. On failure the target is left untouched.
        if (!j.is_object() || !j.contains("ticks") || !j["ticks"].is_number_integer() ||
            !engine::json_ops::readInteger(j["ticks"], ticks) || ticks < 0 || ticks > DateTime::kMaxTicks) {
            ctx.error("expected {\"ticks\": 100 ns ticks from 0001-01-01 to 9999-12-31, \"kind\": 0 to 2}");
            return false;
        }
        auto& d = *static_cast<DateTime*>(t);
        d.ticks = ticks;
        // The kind is read leniently: a missing, non-integer or out-of-range one becomes
        // Unspecified and the read still succeeds.
        const int kind = j.contains("kind") && j["kind"].is_number_integer() ? j["kind"].get<int>() : 0;
        d.kind = kind >= 0 && kind <= 2 ? static_cast<DateTimeKind>(kind) : DateTimeKind::Unspecified;
        return true;
    }
    void write(engine::Json& j, const void* s, engine::FieldContext&) const override {
        const auto& d = *static_cast<const DateTime*>(s);
        j = engine::Json{{"ticks", d.ticks}, {"kind", static_cast<int>(d.kind)}};
    }
};
}  // namespace

const engine::FieldCodec& engine::Codec<DateTime>::get() {
    static const DateTimeCodec codec;
    return codec;
}
