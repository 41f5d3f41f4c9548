/*
 * Converts between second counts and date-times and renders both as text. Stamps become local time
 * through GetDateTime, on which split and the date texts build, while the Utc variants do the same
 * from UtcEpoch. AdjustTimeValue stores the gap between server and device clock in
 * timeAdjustValue; getNowTicket adds it back, and secondsToTips measures age against that. The
 * countdown texts use only their argument.
 */
#include "foundation/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

double TimeUtils::timeAdjustValue = 0;
const DateTime TimeUtils::dt1 = DateTime::FromParts(1970, 1, 1, 8, 0, 0);

namespace {
// Whole seconds from `from` to `to`, truncated toward zero.
std::int64_t wholeSeconds(const DateTime& from, const DateTime& to) {
    return (to.ticks - from.ticks) / DateTime::kTicksPerSecond;
}
// Seconds as ticks, held inside the calendar's range (years 1 to 9999) so no sum overflows.
std::int64_t secondsAsTicks(std::int64_t seconds) {
    constexpr std::int64_t kMin = -62135596800 - 86400;
    constexpr std::int64_t kMax = 253402300799 + 86400;
    // Clamping comes before the multiplication: the largest product is about 2.5e18, below the
    // 64-bit limit of about 9.2e18.
    return std::clamp(seconds, kMin, kMax) * DateTime::kTicksPerSecond;
}
// "{0:00}": at least two digits, the sign in front.
std::string two(std::int64_t v) {
    // The width in fmt includes the sign, so -5 is negated first to give "-05" rather than "-5".
    return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v);
}
// A leading "0" for the parts 0 to 9.
std::string lead(std::int64_t v) {
    return v >= 0 && v <= 9 ? fmt::format("0{}", v) : std::to_string(v);
}
}  // namespace

DateTime TimeUtils::LocalEpoch() {
    return DateTime::UnixEpoch().ToLocalTime();
}

DateTime TimeUtils::UtcEpoch() {
    // 1970-01-01 00:00 plus the zone's standard offset, read as local time and taken to UTC.
    tzset();
    // timezone holds seconds west of UTC, hence the sign change: UTC+8 gives -28800, so the wall
    // time reads 08:00 and converts to 00:00 UTC.
    const std::int64_t standard = -static_cast<std::int64_t>(timezone);
    DateTime wall = DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateTimeKind::Local);
    wall = wall.AddTicks(standard * DateTime::kTicksPerSecond);
    return wall.ToUniversalTime();
}

DateTime TimeUtils::GetTime(std::string_view timeStamp) {
    std::int64_t seconds = 0;
    auto [end, ec] = std::from_chars(timeStamp.data(), timeStamp.data() + timeStamp.size(), seconds);
    // Text left over after the digits, as in "12a", counts as no number, and so does an empty
    // text.
    const bool whole = ec == std::errc() && end == timeStamp.data() + timeStamp.size();
    // The stamp with seven zeros appended is a tick count; one too large to be read is none.
    if (!whole || seconds > INT64_MAX / DateTime::kTicksPerSecond ||
        seconds < INT64_MIN / DateTime::kTicksPerSecond)
        return LocalEpoch();
    return LocalEpoch().AddTicks(secondsAsTicks(seconds));
}

DateTime TimeUtils::GetDateTime(std::int64_t second) {
    return LocalEpoch().AddTicks(secondsAsTicks(second));
}

std::string TimeUtils::ConvertDateTime(const DateTime& time) {
    return std::to_string(ConvertLongDateTime(time));
}

std::int64_t TimeUtils::ConvertLongDateTime(const DateTime& time) {
    // Compares ticks alone, so `time` has to be local; a UTC value would be off by the zone
    // offset.
    return wholeSeconds(LocalEpoch(), time);
}

DateTime TimeUtils::GetUtcTime(std::int64_t utcSecond) {
    return UtcEpoch().AddTicks(secondsAsTicks(utcSecond));
}

std::string TimeUtils::ConvertUtcDateTime(const DateTime& time) {
    return std::to_string(ConvertLongUtcDateTime(time));
}

std::int64_t TimeUtils::ConvertLongUtcDateTime(const DateTime& time) {
    return wholeSeconds(UtcEpoch(), time);
}

void TimeUtils::AdjustTimeValue(std::int64_t serverMilliseconds) {
    const double local = static_cast<double>(DateTime::Now().ticks - dt1.ticks) / 10'000.0;
    // With the local count at 5000 ms and the server at 8000 the gap is 3000, and getNowTicket
    // then gives 8. Both subtract dt1, so the base cancels out.
    timeAdjustValue = static_cast<double>(serverMilliseconds) - local;
}

std::int64_t TimeUtils::getNowTicket() {
    return wholeSeconds(dt1, DateTime::Now().AddMilliseconds(timeAdjustValue));
}

std::int64_t TimeUtils::getNowTicketMs() {
    return wholeSeconds(dt1, DateTime::Now()) * 1000 + DateTime::Now().Millisecond();
}

std::int64_t TimeUtils::SecondsToDay(std::int64_t seconds) {
    return seconds / 86400;
}

void TimeUtils::split(std::int64_t ticket, int& yr, int& mm, int& dd, int& hh, int& ms, int& ss,
                      int& dayofweek) {
    const DateTime t = GetDateTime(ticket);
    yr = t.Year();
    mm = t.Month();
    dd = t.Day();
    hh = t.Hour();
    // The minute goes out through ms and the second through ss.
    ms = t.Minute();
    ss = t.Second();
    const int dow = t.DayOfWeek();
    dayofweek = dow == 0 ? 7 : dow;
}

std::string TimeUtils::ToString(std::int64_t ticket) {
    const DateTime t = GetDateTime(ticket);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
}

std::string TimeUtils::toStringMMdd(std::int64_t ticket) {
    const DateTime t = GetDateTime(ticket);
    return fmt::format("{:02}/{:02}", t.Month(), t.Day());
}

std::string TimeUtils::toStringHHmm(std::int64_t ticket) {
    const DateTime t = GetDateTime(ticket);
    return fmt::format("{:02}:{:02}", t.Hour(), t.Minute());
}

std::string TimeUtils::getDateFormat(std::int64_t ticket) {
    const DateTime t = GetDateTime(ticket);
    return fmt::format("{}月{}日", t.Month(), t.Day());
}

std::string TimeUtils::secondsToTips(std::int64_t seconds) {
    // The argument is the stamp of a past moment, not a duration; 0 is reserved for offline.
    if (seconds == 0) return "离线";
    const std::int64_t a = getNowTicket() - seconds;
    // Years count 365 days and months 30, and the limits are exclusive: an age of 86400 still
    // reads 24 hours, 86401 one day. Stamps ahead of now give a negative age and fall through to
    // the last text.
    if (a > 31536000) return fmt::format("{}年前", a / 31536000);
    if (a > 2592000) return fmt::format("{}个月前", a / 2592000);
    if (a > 86400) return fmt::format("{}天前", a / 86400);
    if (a > 3600) return fmt::format("{}小时前", a / 3600);
    if (a > 60) return fmt::format("{}分钟前", a / 60);
    return "刚刚";
}

std::string TimeUtils::secondsToString(std::int64_t seconds) {
    const std::int64_t m = seconds / 60;
    // Minutes run on past the hour: 3725 gives m = 62 and a rest of 5, so "62:05".
    return two(m) + ":" + two(seconds - 60 * m);
}

std::string TimeUtils::secondsToString1(std::int64_t seconds) {
    const std::int64_t m = seconds / 60;
    return two(m) + "分" + two(seconds - 60 * m) + "秒";
}

std::string TimeUtils::secondsToString5(std::int64_t seconds) {
    const std::int64_t m = seconds / 60;
    return two(m) + "m" + two(seconds - 60 * m) + "s";
}

std::string TimeUtils::secondsToString2(std::int64_t seconds) {
    return lead(seconds / 3600) + ":" + lead(seconds % 3600 / 60) + ":" + lead(seconds % 60);
}

std::string TimeUtils::secondsToString6(std::int64_t seconds) {
    return lead(seconds / 3600) + "H:" + lead(seconds % 3600 / 60) + "M:" + lead(seconds % 60) + "S";
}

std::string TimeUtils::secondsToString4(std::int64_t seconds) {
    std::string out;
    // The day part appears from 86400 on: 90061 gives 1 day, then 01, 01 and 01.
    if (seconds > 86399) out = std::to_string(seconds / 86400) + "天";
    const std::int64_t rest = seconds % 86400;
    return out + lead(rest / 3600) + "时" + lead(rest % 3600 / 60) + "分" + lead(rest % 60) + "秒";
}

std::string TimeUtils::secondsToString3(std::int64_t seconds) {
    // Picks the largest unit that fits and drops the rest, so 3599 reads 59 minutes.
    if (seconds < 60) return two(seconds) + "秒";
    if (seconds < 3600) return two(seconds / 60) + "分";
    if (seconds < 86400) return lead(seconds / 3600) + "时";
    return std::to_string(seconds / 86400) + "天";
}
