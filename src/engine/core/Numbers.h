/// The one definition of each conversion whose plain C++ form is undefined for some input.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace horde {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;
/// The game's own rounding of 180 / pi, one float step above it, which some of its formulas write out.
inline constexpr float roundedDegreesPerRadian = 57.29578f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// Truncates toward zero. NaN and values out of range give the most negative integer.
template <class Integer, class Real>
constexpr Integer Truncate(Real value) {
    static_assert(std::is_floating_point_v<Real> && std::is_signed_v<Integer>);
    constexpr Integer lowest = std::numeric_limits<Integer>::min();
    constexpr Real limit = -static_cast<Real>(lowest);
    return value >= -limit && value < limit ? static_cast<Integer>(value) : lowest;
}

constexpr int ToInt(float value) {
    return Truncate<int>(value);
}

constexpr int64_t ToInt64(float value) {
    return Truncate<int64_t>(value);
}

/// Truncates toward zero, stopping at the integer's limits. NaN gives 0.
template <class Integer>
constexpr Integer Saturate(float value) {
    if (value != value) return 0;
    const Integer result = Truncate<Integer>(value);
    return value > 0 && result < 0 ? std::numeric_limits<Integer>::max() : result;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

/// Defined for a reversed range too: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Two's-complement arithmetic for counts that stored or designed values could overflow.
template <class Integer>
constexpr Integer WrappingAdd(Integer a, std::type_identity_t<Integer> b) {
    __builtin_add_overflow(a, b, &a);
    return a;
}

template <class Integer>
constexpr Integer WrappingSubtract(Integer a, std::type_identity_t<Integer> b) {
    __builtin_sub_overflow(a, b, &a);
    return a;
}

template <class Integer>
constexpr Integer WrappingMultiply(Integer a, std::type_identity_t<Integer> b) {
    __builtin_mul_overflow(a, b, &a);
    return a;
}

}  // namespace horde
