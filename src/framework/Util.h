/// Small helpers for time, texts, geometry and chance. Later folders add their own to the same namespace.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace horde {

class ClipPlayer;
class RectTransform;

namespace Util {

// Server time: -1 while it is not synchronised. The safe forms give the last known value instead.
int64_t GetTimeStamp();
int64_t GetSafeTimeStamp();
int64_t GetMilliTimeStamp();
int64_t GetSafeMilliTimeStamp();
/// The device's wall clock less eight hours, which is Unix time on a device in UTC+8.
int64_t GetLocalMilliTimeStamp();

// Dates in the device's zone, from Unix seconds.
DateTime GetDateTime(int64_t time);
/// Reads the first ten characters only, so milliseconds will do too. Uses the offset that the zone had in 1970.
DateTime GetTime(std::string_view timeStamp);
int Hour(int64_t timeStamp);
int Day(int64_t timeStamp);
/// The month of eight hours earlier.
int Month(int64_t timeStamp);
/// Seconds to the next midnight; a whole day at midnight itself.
int GetNextZeroInterval(int64_t timeStamp);

/// "07". Every number below 10 gets the zero, a negative one too.
std::string FixedNum(int64_t num);
/// "99999", "123.5k", "2500k", "12.35m", divided in single precision.
std::string formatNum(int64_t num);
/// "01:02:05".
std::string FormatSecondStr(int64_t second);
/// "62:05".
std::string FormatSecondStr1(int64_t second);
/// "01天02时".
std::string FormatSecondStr2(int64_t second);
/// "01时03分", with the minutes rounded up.
std::string FormatSecondStr3(int64_t second);
/// FormatSecondStr below one day, FormatSecondStr2 from there on.
std::string FormatSecondStr4(int64_t second);
/// Whole days, hours or minutes: "2天", "3时", "60分".
std::string FormatInfiniteTime(int64_t minutes);
/// Reads a decimal 32-bit integer; `result` is 0 when the text is none.
bool IsNumberic(std::string_view str, int& result);

/// `max` wins when the range is reversed.
template <class T>
constexpr T Clamp(T x, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return std::min(std::max(min, x), max);
}

inline float GetSqrDistance(Vector3 start, Vector3 end) {
    return SqrLength(start - end);
}

inline float GetSqrDistance(float x1, float y1, float z1, float x2, float y2, float z2) {
    return GetSqrDistance({x1, y1, z1}, {x2, y2, z2});
}

inline Vector2 ConvertVector(Vector3 vector) {
    return Vector2(vector);
}

/// The angle from `a` to `b`, negative when it turns against the axis `dir`.
float GetAngle(Vector3 a, Vector3 b, Vector3 dir);
/// The heading of `pos1` seen from `pos2`: counter-clockwise from straight up, -180 to 180.
float GetAngle(Vector3 pos1, Vector3 pos2);
/// The heading of `pos2` seen from `pos1`: counter-clockwise from straight up, 0 to 360.
float GetTargetAngle(Vector3 pos1, Vector3 pos2);
/// How many times `moveDir` fits between `birth` and the edge of |x| <= maxX - size, |y| <= maxY - size.
float MaxReach(Vector2 moveDir, Vector2 birth, float size, float maxX, float maxY);
/// How many items of that size fit round a circle.
int GetCapactityInCircle(float radius, float size);

/// An index drawn by weight. 0 when `count` is not the number of weights, or the draw is their very total.
size_t RandomIndex(size_t count, std::span<const float> weights);
/// From `i` up to but without `j`, from a generator of its own: the shared one does not advance.
int RealRandbit(int i, int j);

/// Throws for an empty list, as does the weighted form.
template <class List>
auto RandomValue(const List& list) {
    if (std::empty(list)) Fail("nothing to draw from");
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
auto RandomValue(const List& list, std::span<const float> weights) {
    if (std::empty(list)) Fail("nothing to draw from");
    return list[RandomIndex(std::size(list), weights)];
}

template <class List>
void Shuffle(List& list) {
    for (int k = static_cast<int>(std::size(list)) - 1; k >= 0; --k) std::swap(list[k], list[Random::Range(0, k + 1)]);
}

template <class List>
void RandomSort(List& list) {
    Shuffle(list);
}

/// Unlike Shuffle, this favours some orders.
template <class List>
void RandomList(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(0, count)]);
}

// Clip lengths in seconds; 0 when there is no such clip.
float ReturnAnimatorTime(const ClipPlayer& animator, std::string_view name);
float GetAnimaDuration(const ClipPlayer& skeleton, std::string_view name);
/// The length of the clip that is playing.
float GetAnimaDuration(const ClipPlayer& animator);

/// Always 32 digits.
std::string GetFileMd5(const std::filesystem::path& fileName);

void OffsetMin(RectTransform& rect, float x, float y);
void OffsetMax(RectTransform& rect, float x, float y);
/// The vertical shift that takes a panel at the top clear of the notch.
float TopAdjust();

}  // namespace Util
}  // namespace horde
