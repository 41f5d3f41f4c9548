/*
 * Checks countdown texts, epoch conversions, calendar splitting and the server-adjusted clock. The
 * expected values depend on the time zone, the wall clock and a static adjustment, so the fixture
 * fixes the zone for each test and restores all three afterwards. Tests that need the present
 * moment set a frozen clock first.
 */
#include "foundation/TimeUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace std::chrono_literals;

namespace {
// A fixed zone eight hours east of UTC, and a wall clock at a known instant.
class TimeUtilsTest : public ::testing::Test {
protected:
    // The sign in a POSIX zone string is reversed, so -8 means eight hours ahead of UTC. The old
    // value is copied because setenv may invalidate the pointer, and tzset makes the C library
    // read the new one.
    TimeUtilsTest() {
        const char* tz = std::getenv("TZ");
        if (tz) saved_ = tz;
        hadTz_ = tz != nullptr;
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    // An unset variable differs from an empty one, so it is removed again rather than set to empty
    // text.
    ~TimeUtilsTest() override {
        if (hadTz_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        engine::Time::reset();
        TimeUtils::timeAdjustValue = 0;
    }
    // The clock returns the same instant on each call, so results compared with now cannot drift
    // while a test runs.
    static void clockAt(std::int64_t unixSeconds) {
        engine::Time::setWallClock(
            [unixSeconds] { return engine::Time::WallClock::time_point(std::chrono::seconds(unixSeconds)); });
    }

private:
    std::string saved_;
    bool hadTz_ = false;
};
}  // namespace

TEST_F(TimeUtilsTest, CountdownTexts) {
    struct Case {
        std::string (*f)(std::int64_t);
        std::int64_t in;
        const char* out;
    };
    // 90061 is one day, one hour, one minute and one second. secondsToString2 folds the day into
    // the hours and gives 25, while secondsToString4 splits it off and leaves the day out when
    // there is none. secondsToString3 keeps only the largest unit, cut and not rounded: 86399 is
    // one second short of a day and gives 23 hours.
    const Case cases[] = {
        {TimeUtils::secondsToString, 6000, "100:00"},
        {TimeUtils::secondsToString, 59, "00:59"},
        {TimeUtils::secondsToString1, 61, "01分01秒"},
        {TimeUtils::secondsToString5, 61, "01m01s"},
        {TimeUtils::secondsToString2, 90061, "25:01:01"},
        {TimeUtils::secondsToString2, 0, "00:00:00"},
        {TimeUtils::secondsToString6, 3723, "01H:02M:03S"},
        {TimeUtils::secondsToString4, 90061, "1天01时01分01秒"},
        {TimeUtils::secondsToString4, 3661, "01时01分01秒"},
        {TimeUtils::secondsToString3, 59, "59秒"},
        {TimeUtils::secondsToString3, 60, "01分"},
        {TimeUtils::secondsToString3, 3600, "01时"},
        {TimeUtils::secondsToString3, 86399, "23时"},
        {TimeUtils::secondsToString3, 172800, "2天"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.f(c.in), c.out) << c.in;
}

TEST_F(TimeUtilsTest, EpochConversionsAndTheYear2038) {
    // The epoch is midnight UTC, which reads 08:00 in the fixture's zone.
    const DateTime localEpoch = TimeUtils::LocalEpoch();
    EXPECT_EQ(localEpoch.Hour(), 8);
    EXPECT_EQ(localEpoch.Year(), 1970);
    EXPECT_EQ(TimeUtils::ConvertLongDateTime(TimeUtils::GetDateTime(123456)), 123456);
    EXPECT_EQ(TimeUtils::ConvertDateTime(TimeUtils::GetTime("100")), "100");
    EXPECT_EQ(TimeUtils::GetTime("12a"), localEpoch) << "no integer gives the epoch";
    // 2040 lies beyond 32-bit second counts.
    const DateTime late = DateTime::FromParts(2040, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    // The largest signed 32-bit value is 2147483647, so this result needs the wider type.
    EXPECT_EQ(TimeUtils::ConvertLongUtcDateTime(late), 2222164800);
    EXPECT_EQ(TimeUtils::GetUtcTime(2222164800), late);
    // 25719 days make 2222121600 seconds; the other 43200 are the half day up to noon and are cut
    // off.
    EXPECT_EQ(TimeUtils::SecondsToDay(2222164800), 25719);
    // The daily task window: seconds to the next midnight as a difference of two results.
    const DateTime now = DateTime::FromParts(2026, 12, 29, 23, 0, 0, DateTimeKind::Utc);
    const DateTime midnight = DateTime::FromParts(2026, 12, 30, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(TimeUtils::ConvertLongUtcDateTime(midnight) - TimeUtils::ConvertLongUtcDateTime(now), 3600);
}

TEST_F(TimeUtilsTest, TicketTextsAndSplit) {
    const std::int64_t sunday = 1767225600 + 3 * 86400;  // 2026-01-04 08:00 local, a Sunday
    int y, m, d, h, mi, s, dow;
    TimeUtils::split(static_cast<std::int64_t>(sunday), y, m, d, h, mi, s, dow);
    EXPECT_EQ(y, 2026);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(h, 8);
    // Sunday counts as 7, not 0 as in the C library's tm_wday.
    EXPECT_EQ(dow, 7);
    EXPECT_EQ(TimeUtils::ToString(sunday), "2026-01-04 08:00");
    EXPECT_EQ(TimeUtils::toStringMMdd(sunday), "01/04");
    // 90 seconds after 08:00 is 08:01:30, and the seconds are cut, not rounded.
    EXPECT_EQ(TimeUtils::toStringHHmm(sunday + 90), "08:01");
    EXPECT_EQ(TimeUtils::getDateFormat(sunday), "1月4日");
}

TEST_F(TimeUtilsTest, StampsAgainstTheAdjustedClock) {
    clockAt(1767225600);  // 2026-01-01 00:00 UTC, 08:00 local
    const std::int64_t now = TimeUtils::getNowTicket();
    EXPECT_EQ(now, 1767225600) << "dt1 is 08:00 wall clock, as local now is";
    // A stamp of 0 is a special case meaning offline, not a very old time.
    EXPECT_EQ(TimeUtils::secondsToTips(0), "离线");
    // Exactly 60 seconds still counts as just now; the minutes begin at 61. A stamp in the future,
    // as with now + 500, is treated as just now too.
    EXPECT_EQ(TimeUtils::secondsToTips(now - 60), "刚刚");
    EXPECT_EQ(TimeUtils::secondsToTips(now - 61), "1分钟前");
    EXPECT_EQ(TimeUtils::secondsToTips(now - 3 * 86400 - 5), "3天前");
    EXPECT_EQ(TimeUtils::secondsToTips(now + 500), "刚刚");
    // Takes milliseconds, while getNowTicket answers in seconds; the difference of ten seconds is
    // what gets stored.
    TimeUtils::AdjustTimeValue((now + 10) * 1000);
    EXPECT_EQ(TimeUtils::getNowTicket(), now + 10);
    EXPECT_EQ(TimeUtils::getNowTicketMs(), now * 1000) << "no adjustment, and the adjustment is kept";
    // Asked again because reading the unadjusted milliseconds in between must not clear the
    // adjustment.
    EXPECT_EQ(TimeUtils::getNowTicket(), now + 10);
}
