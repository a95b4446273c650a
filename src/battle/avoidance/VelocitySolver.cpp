/*
 * Finds a velocity within the speed limit that obeys a list of half-planes, taking the lines one
 * by one and moving onto a line whenever the current velocity breaks it. If the lines cannot all
 * be obeyed, a second stage keeps the hard ones and makes the worst offence against the others as
 * small as it can. Both stages share one search and differ in their goal: nearest to a point, or
 * farthest along a heading. The arithmetic relies on line directions of length 1.
 */
#include "battle/avoidance/VelocitySolver.h"

#include <algorithm>
#include <optional>

namespace horde::avoidance {
namespace {

// The two kinds of goal. Each knows its best velocity under the speed limit alone, and its best place on a line.

struct NearPoint {
    Vector2 Unhindered(float maxSpeed) const {
        // A wish of (6, 8) under a limit of 5 becomes (3, 4). The division is reached only when
        // the length is above zero.
        return SqrLength(point) > sqr(maxSpeed) ? point * (maxSpeed / Length(point)) : point;
    }
    float BestOn(const Line& line, float low, float high) const {
        return Clamp(Dot(line.direction, point - line.point), low, high);
    }

    Vector2 point;
};

struct FarAlong {
    Vector2 Unhindered(float maxSpeed) const { return heading * maxSpeed; }
    float BestOn(const Line& line, float low, float high) const {
        // A goal in a fixed direction is best served at one end of the permitted stretch.
        return Dot(heading, line.direction) > 0 ? high : low;
    }

    Vector2 heading;
};

/// The best velocity on `line` that the speed limit and the `earlier` lines permit.
template <class Goal>
std::optional<Vector2> BestOnLine(const Line& line, std::span<const Line> earlier, float maxSpeed, Goal goal) {
    const float middle = -Dot(line.point, line.direction);
    // Finds where the line enters and leaves the circle of permitted speeds. For a line through
    // (0, 3) along the x axis and a limit of 5, this is 25 - 9 = 16, so places run from -4 to 4.
    // Below zero, the line misses the circle.
    const float halfChordSq = sqr(middle) + sqr(maxSpeed) - SqrLength(line.point);
    if (halfChordSq < 0) return std::nullopt;
    float low = middle - std::sqrt(halfChordSq);
    float high = middle + std::sqrt(halfChordSq);

    for (const Line& other : earlier) {
        const float slant = Cross(line.direction, other.direction);
        // How far the line's own point lies inside the other half-plane. Going one unit along the
        // line uses up `slant` of it, so room 1 and slant 0.5 put the upper end at 2, and slant
        // -0.5 puts the lower end at -2.
        const float room = -other.Violation(line.point);
        if (std::abs(slant) <= AVOIDANCE_EPSILON) {
            // Parallel lines never meet: the other one forbids the whole line or none of it.
            if (room < 0) return std::nullopt;
        } else if (slant > 0) {
            high = std::min(high, room / slant);
        } else {
            low = std::max(low, room / slant);
        }
        if (low > high) return std::nullopt;
    }
    return line.point + line.direction * goal.BestOn(line, low, high);
}

struct Attempt {
    Vector2 velocity;
    size_t linesObeyed = 0;  // from the first on; the next one could not be
};

template <class Goal>
Attempt BestPermitted(std::span<const Line> lines, float maxSpeed, Goal goal) {
    Vector2 velocity = goal.Unhindered(maxSpeed);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A velocity that already obeys the line remains the best. Otherwise the new best lies on
        // this line, and only the earlier lines need to be checked along it.
        if (lines[i].Violation(velocity) <= 0) continue;
        const std::optional<Vector2> onLine = BestOnLine(lines[i], lines.first(i), maxSpeed, goal);
        // The velocity returned still obeys the first `i` lines.
        if (!onLine) return {velocity, i};
        velocity = *onLine;
    }
    return {velocity, lines.size()};
}

/// Permits the velocities that offend `other` no more than `line`. None when the two run the same way.
std::optional<Line> EvenLine(const Line& line, const Line& other) {
    const float slant = Cross(line.direction, other.direction);
    const bool parallel = std::abs(slant) <= AVOIDANCE_EPSILON;
    if (parallel && Dot(line.direction, other.direction) > 0) return std::nullopt;
    const Vector2 turn = other.direction - line.direction;
    // Opposed lines are equally offended halfway: at heights 0 and 4 that is height 2. Others are
    // so where they cross, and the even line passes through that point.
    const Vector2 point = parallel ? (line.point + other.point) * 0.5f
                                   : line.point - line.direction * (other.Violation(line.point) / slant);
    return Line{turn / Length(turn), point};
}

}  // namespace

Vector2 VelocitySolver::Solve(std::span<const Line> lines, size_t hardLines, float maxSpeed, Vector2 preferred) {
    auto [velocity, linesObeyed] = BestPermitted(lines, maxSpeed, NearPoint{preferred});

    float worstOffence = 0;
    for (size_t i = linesObeyed; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Only a line offended more than the worst so far calls for a new velocity.
        if (line.Violation(velocity) <= worstOffence) continue;

        evenLines.assign(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(hardLines));
        for (size_t earlier = hardLines; earlier < i; ++earlier) {
            // Keeps every earlier soft line from being offended more than `line`, so lessening
            // this offence cannot create a greater one among them.
            if (const std::optional<Line> even = EvenLine(line, lines[earlier])) evenLines.push_back(*even);
        }
        // Heads as far as possible into the permitted side of `line`, which makes its offence the
        // smallest.
        const Attempt attempt = BestPermitted(evenLines, maxSpeed, FarAlong{QuarterLeft(line.direction)});
        if (attempt.linesObeyed == evenLines.size()) velocity = attempt.velocity;  // only rounding can make it fail
        worstOffence = line.Violation(velocity);
    }
    return velocity;
}

}  // namespace horde::avoidance
