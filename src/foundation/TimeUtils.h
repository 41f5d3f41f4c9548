// Conversions between second counts and date-times, and countdown texts.
//
// Second counts are 64-bit throughout, so dates after January 2038 convert like any other.
#pragma once

#include "foundation/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

class TimeUtils {
public:
    // Milliseconds between a server's clock and the device's, set by AdjustTimeValue.
    static double timeAdjustValue;
    // 1970-01-01 08:00 as a wall-clock value: the base of the stamp operations.
    static const DateTime dt1;

    // 1970-01-01 00:00 UTC in local time, and the epoch of the UTC conversions.
    static DateTime LocalEpoch();
    static DateTime UtcEpoch();

    // A text of whole seconds from the local epoch; no integer gives the epoch itself.
    static DateTime GetTime(std::string_view timeStamp);
    static DateTime GetDateTime(std::int64_t second);
    static std::string ConvertDateTime(const DateTime& time);
    static std::int64_t ConvertLongDateTime(const DateTime& time);
    static DateTime GetUtcTime(std::int64_t utcSecond);
    static std::string ConvertUtcDateTime(const DateTime& time);
    static std::int64_t ConvertLongUtcDateTime(const DateTime& time);
    static void AdjustTimeValue(std::int64_t serverMilliseconds);
    static std::int64_t getNowTicket();
    static std::int64_t getNowTicketMs();
    static std::int64_t SecondsToDay(std::int64_t seconds);
    // dayofweek runs 1 (Monday) to 7 (Sunday).
    static void split(std::int64_t ticket, int& yr, int& mm, int& dd, int& hh, int& ms, int& ss,
                      int& dayofweek);

    static std::string ToString(std::int64_t ticket);
    static std::string toStringMMdd(std::int64_t ticket);
    static std::string toStringHHmm(std::int64_t ticket);
    static std::string getDateFormat(std::int64_t ticket);
    static std::string secondsToTips(std::int64_t seconds);

    static std::string secondsToString(std::int64_t seconds);   // mm:ss, minutes not capped
    static std::string secondsToString1(std::int64_t seconds);  // mm分ss秒
    static std::string secondsToString5(std::int64_t seconds);  // mmmsss
    static std::string secondsToString2(std::int64_t seconds);  // HH:MM:SS, hours not capped
    static std::string secondsToString6(std::int64_t seconds);  // HHH:MMM:SSS
    static std::string secondsToString4(std::int64_t seconds);  // d天HH时MM分SS秒
    static std::string secondsToString3(std::int64_t seconds);  // one unit only
};
