/*
 * Keeps a date and time as one count of milliseconds and converts it to and from calendar parts
 * and ISO text. FromIso checks the text, then hands its parts to the constructor, which checks
 * nothing; ToIso goes back through Split. A zone is applied only in Local, which shifts the count
 * itself.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace horde {

namespace chrono = std::chrono;

namespace {

chrono::year_month_day DateOf(const DateTime::Parts& parts) {
    return chrono::year(parts.year) / parts.month / parts.day;
}

}  // namespace

DateTime::DateTime(const Parts& parts) {
    // Hours and smaller parts are plain durations, so hour 24 rolls into the next day. The
    // millisecond term makes the sum's unit milliseconds, which count() below relies on.
    const auto instant = chrono::sys_days(DateOf(parts)) + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
                         chrono::seconds(parts.second) + chrono::milliseconds(parts.millisecond);
    milliseconds = instant.time_since_epoch().count();
}

DateTime DateTime::Utc(int64_t unixMilliseconds) {
    DateTime result;
    result.milliseconds = unixMilliseconds;
    return result;
}

DateTime DateTime::Local(int64_t unixMilliseconds) {
    const std::time_t seconds = unixMilliseconds / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // An offset of 3600 seconds adds 3,600,000, so the count then reads as local wall time and no
    // longer as the UTC instant.
    return Utc(unixMilliseconds + local.tm_gmtoff * 1000);
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() < shape.size()) return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '0' ? !isDigit(text[i]) : text[i] != shape[i]) return std::nullopt;
    }
    const auto number = [text](size_t at, size_t length) { return ParseInt(text.substr(at, length)).value_or(0); };
    Parts parts{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};

    std::string_view rest = text.substr(shape.size());
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        // ".25" gives 200 + 50. From the fourth digit on the weight is 0, so finer digits are read
        // and dropped.
        for (int weight = 100; !rest.empty() && isDigit(rest[0]); weight /= 10, rest.remove_prefix(1)) {
            parts.millisecond += (rest[0] - '0') * weight;
        }
    }
    const bool onlyZoneLeft = rest.empty() || rest == "Z" || (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-'));
    // The shape test lets through any digits, so a date such as 02-30 is refused only here.
    if (!onlyZoneLeft || !DateOf(parts).ok() || parts.hour > 23 || parts.minute > 59 || parts.second > 59) {
        return std::nullopt;
    }
    return DateTime(parts);
}

DateTime::Parts DateTime::Split() const {
    const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(milliseconds)};
    // Floor, not truncation, keeps the remainder from going negative before 1970: -1 becomes
    // 1969-12-31 with 86,399,999 ms left, which is 23:59:59.999.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const auto ofDay = static_cast<int>((instant - midnight).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = ofDay / 3'600'000,
            .minute = ofDay / 60'000 % 60,
            .second = ofDay / 1000 % 60,
            .millisecond = ofDay % 1000};
}

std::string DateTime::ToIso() const {
    const Parts p = Split();
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
    if (p.millisecond != 0) text += fmt::format(".{:03}", p.millisecond);
    return text;
}

}  // namespace horde
