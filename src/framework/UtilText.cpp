#include "engine/core/Strings.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "framework/Util.h"

namespace horde::Util {
namespace {

constexpr int64_t minute = 60;
constexpr int64_t hour = 60 * minute;
constexpr int64_t day = 24 * hour;
constexpr int64_t thousand = 1'000;
constexpr int64_t million = 1'000'000;

/// `num` / `unit` with that many decimals, or without when they would all be 0 unrounded. The division is in single
/// precision, as the game has always shown these numbers, so a large `num` is rounded before it is divided; the text
/// then rounds that quotient's exact value, an exact half upward.
std::string InUnits(int64_t num, int64_t unit, int decimals, char suffix) {
    const float quotient = static_cast<float>(num) / static_cast<float>(unit);
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    if (num % unit < unit / scale) return fmt::format("{}{}", ToInt64(quotient), suffix);

    // A float times 10 or 100, and that plus a half, are exact in a double: only the floor rounds.
    const auto steps =
        static_cast<int64_t>(std::floor(static_cast<double>(quotient) * static_cast<double>(scale) + 0.5));
    return fmt::format("{}.{:0{}}{}", steps / scale, steps % scale, decimals, suffix);
}

}  // namespace

std::string FixedNum(int64_t num) {
    return fmt::format("{}{}", num < 10 ? "0" : "", num);
}

std::string formatNum(int64_t num) {
    if (num < 100 * thousand) return std::to_string(num);
    if (num < million) return InUnits(num, thousand, 1, 'k');
    if (num < 10 * million) return InUnits(num, thousand, 0, 'k');
    if (num < 100 * million) return InUnits(num, million, 2, 'm');
    if (num < 1000 * million) return InUnits(num, million, 1, 'm');
    return InUnits(num, million, 0, 'm');
}

std::string FormatSecondStr(int64_t second) {
    return FixedNum(second / hour) + ":" + FormatSecondStr1(second % hour);
}

std::string FormatSecondStr1(int64_t second) {
    return FixedNum(second / minute) + ":" + FixedNum(second % minute);
}

std::string FormatSecondStr2(int64_t second) {
    return FixedNum(second / day) + "天" + FixedNum(second % day / hour) + "时";
}

std::string FormatSecondStr3(int64_t second) {
    const int64_t minutes = second / minute + (second % minute > 0 ? 1 : 0);
    return FixedNum(minutes / 60) + "时" + FixedNum(minutes % 60) + "分";
}

std::string FormatSecondStr4(int64_t second) {
    return second >= day ? FormatSecondStr2(second) : FormatSecondStr(second);
}

std::string FormatInfiniteTime(int64_t minutes) {
    constexpr int64_t minutesInDay = day / minute;
    constexpr int64_t minutesInHour = hour / minute;
    if (minutes > minutesInDay) return fmt::format("{}天", minutes / minutesInDay);
    if (minutes > minutesInHour) return fmt::format("{}时", minutes / minutesInHour);
    return fmt::format("{}分", minutes);
}

bool IsNumberic(std::string_view str, int& result) {
    const std::optional<int> number = ParseInt(str);
    result = number.value_or(0);
    return number.has_value();
}

std::string GetFileMd5(const std::filesystem::path& fileName) {
    return ToHex(Md5(ReadBytes(fileName)));
}

}  // namespace horde::Util
