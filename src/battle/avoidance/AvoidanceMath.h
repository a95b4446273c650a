/// The plane geometry that crowd avoidance needs beyond the engine's vectors.
#pragma once

#include "engine/core/Math.h"

namespace horde::avoidance {

inline constexpr float AVOIDANCE_EPSILON = 0.00001f;

/// The boundary of a half-plane of permitted velocities, which lie to its left.
struct Line {
    Vector2 direction;  // of length 1
    Vector2 point;

    /// How far `velocity` lies on the forbidden side; 0 or less when it is permitted.
    float Violation(Vector2 velocity) const { return Cross(direction, point - velocity); }
};

inline float sqr(float value) {
    return value * value;
}

inline Vector2 QuarterLeft(Vector2 v) {
    return {-v.y, v.x};
}

inline Vector2 QuarterRight(Vector2 v) {
    return {v.y, -v.x};
}

/// Positive when `point` lies left of the way from `from` to `to`: its distance from that line, times their distance.
inline float leftOf(Vector2 from, Vector2 to, Vector2 point) {
    return Cross(from - point, to - from);
}

inline float distSqPointLineSegment(Vector2 from, Vector2 to, Vector2 point) {
    const Vector2 span = to - from;
    const float foot = Clamp01(Dot(point - from, span) / SqrLength(span));
    return SqrLength(from + span * foot - point);
}

}  // namespace horde::avoidance
