/// A calendar date and time of day without a zone. It starts at year 1, which the system clock cannot hold.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace horde {

class DateTime {
public:
    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
    };

    DateTime() = default;
    explicit DateTime(const Parts& parts);

    /// The reading of a UTC clock, or of the local one, at that instant.
    static DateTime Utc(int64_t unixMilliseconds);
    static DateTime Local(int64_t unixMilliseconds);
    /// Reads ISO 8601 as ToIso writes it. A zone suffix is accepted and ignored.
    static std::optional<DateTime> FromIso(std::string_view text);

    Parts Split() const;
    /// Milliseconds since 1970-01-01 00:00 on the same clock.
    int64_t Milliseconds() const { return milliseconds; }
    DateTime AddMilliseconds(int64_t amount) const { return Utc(milliseconds + amount); }
    /// "2024-02-29T13:05:09", with ".250" after it when there are milliseconds.
    std::string ToIso() const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds = -62'135'596'800'000;
};

}  // namespace horde
