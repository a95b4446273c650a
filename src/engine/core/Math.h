/// Vectors, colours and rectangles. x runs right, y up and z away from the viewer; angles are in degrees.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Numbers.h"

namespace horde {

// All start at zero, and convert to each other only explicitly: Vector2(position), Vector3(point, 0).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

template <glm::length_t N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
    return Dot(v, v);
}

template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
    return std::sqrt(SqrLength(v));
}

template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// The unsigned angle in radians, 0 to pi; 0 when either vector has no direction.
template <glm::length_t N>
float RadiansBetween(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1));
}

/// The same in degrees, 0 to 180.
template <glm::length_t N>
float AngleBetween(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return RadiansBetween(a, b) * radiansToDegrees;
}

/// The z of the cross product: positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Turns counter-clockwise about z, by an angle in radians.
inline Vector2 RotatedByRadians(Vector2 v, float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {v.x * cosine - v.y * sine, v.y * cosine + v.x * sine};
}

/// Turns counter-clockwise about z.
inline Vector2 Rotated(Vector2 v, float degrees) {
    return RotatedByRadians(v, degrees * degreesToRadians);
}

inline Vector3 Rotated(Vector3 v, float degrees) {
    return {Rotated(Vector2(v), degrees), v.z};
}

/// White unless told otherwise. Content writes one as "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    Vector4 ToVector() const { return {r, g, b, a}; }
    Color operator*(Color other) const { return FromVector(ToVector() * other.ToVector()); }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vector2 min;
    Vector2 max;

    static Rect FromSize(Vector2 corner, Vector2 size) { return {corner, corner + size}; }
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    /// Touching is not overlapping.
    bool Overlaps(const Rect& o) const {
        return o.max.x > min.x && o.min.x < max.x && o.max.y > min.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace horde
