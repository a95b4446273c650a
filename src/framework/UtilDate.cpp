/*
 * Turns Unix stamps into dates in the device's zone, along two paths. Hour, day and month go
 * through GetTime, which adds the stamp to the local date of 1970; the time to midnight goes
 * through GetDateTime, which converts the instant itself.
 */
#include "engine/Clock.h"
#include "engine/core/Strings.h"
#include "framework/Util.h"

namespace horde::Util {
namespace {

constexpr int64_t millisecondsInSecond = 1000;
constexpr int homeZoneSeconds = 8 * 3600;
constexpr int secondsInDay = 24 * 3600;
constexpr size_t secondStampDigits = 10;

DateTime::Parts PartsOf(int64_t timeStamp) {
    return GetTime(std::to_string(timeStamp)).Split();
}

}  // namespace

int64_t GetLocalMilliTimeStamp() {
    return DateTime::Local(Clock::UtcMilliseconds()).Milliseconds() - homeZoneSeconds * millisecondsInSecond;
}

DateTime GetDateTime(int64_t time) {
    return DateTime::Local(WrappingMultiply(time, millisecondsInSecond));
}

DateTime GetTime(std::string_view timeStamp) {
    // "1700000000123" is cut to 1700000000 seconds. Ten characters times 1000 cannot overflow.
    const std::optional<int64_t> seconds = ParseInt64(timeStamp.substr(0, secondStampDigits));
    if (!seconds) Fail("\"{}\" is not a time stamp", timeStamp);
    return DateTime::Local(0).AddMilliseconds(*seconds * millisecondsInSecond);
}

int Hour(int64_t timeStamp) {
    return PartsOf(timeStamp).hour;
}

int Day(int64_t timeStamp) {
    return PartsOf(timeStamp).day;
}

// On a stamp that reads 07:00 on 1 March, this still gives February.
int Month(int64_t timeStamp) {
    return PartsOf(WrappingSubtract(timeStamp, homeZoneSeconds)).month;
}

int GetNextZeroInterval(int64_t timeStamp) {
    const DateTime::Parts now = GetDateTime(timeStamp).Split();
    // At 22:30:00 this is 86400 - 81000 = 5400.
    return secondsInDay - ((now.hour * 60 + now.minute) * 60 + now.second);
}

}  // namespace horde::Util
