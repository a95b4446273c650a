#include "battle/avoidance/Constraints.h"

#include <algorithm>

#include "battle/avoidance/Obstacle.h"

namespace horde::avoidance {
namespace {

enum class Hand { Left, Right };

/// The direction from the origin that grazes a disc on the given hand.
inline Vector2 Tangent(Hand hand, Vector2 center, float radius) {
    const float distSq = SqrLength(center);
    const Vector2 aside = hand == Hand::Left ? QuarterLeft(center) : QuarterRight(center);
    return (center * std::sqrt(std::max(distSq - sqr(radius), 0.0f)) + aside * radius) / distSq;
}

/// The direction of `v`, or of `fallback` when it has none.
inline Vector2 DirectionOr(Vector2 v, Vector2 fallback) {
    const float length = Length(v);
    return length > 0 ? v / length : Normalized(fallback);
}

/// A vertex as one agent sees it.
struct Corner {
    Corner(const ObstacleList& obstacles, int vertex, Vector2 viewpoint)
        : offset(obstacles[vertex].point_ - viewpoint),
          onward(obstacles[vertex].direction_),
          backward(-obstacles[obstacles[vertex].previous_].direction_),
          convex(obstacles[vertex].convex_) {}

    Vector2 offset;
    Vector2 onward;    // along the edge that leaves it
    Vector2 backward;  // along the edge that arrives
    bool convex;
};

/// A straight side of the velocities that run into an edge.
struct Flank {
    Vector2 origin;
    Vector2 direction;
    bool borrowed = false;  // it runs along an adjoining edge, which has a line of its own
};

/// A flank that would cut into the adjoining edge follows that edge instead.
Flank LeftLeg(const Corner& corner, Vector2 alongEdge, float radius, float perSecond) {
    const Vector2 leg = corner.convex ? Tangent(Hand::Left, corner.offset, radius) : -alongEdge;
    const bool borrowed = corner.convex && Cross(leg, corner.backward) >= 0;
    return {corner.offset * perSecond, borrowed ? corner.backward : leg, borrowed};
}

Flank RightLeg(const Corner& corner, Vector2 alongEdge, float radius, float perSecond) {
    const Vector2 leg = corner.convex ? Tangent(Hand::Right, corner.offset, radius) : alongEdge;
    const bool borrowed = corner.convex && Cross(leg, corner.onward) <= 0;
    return {corner.offset * perSecond, borrowed ? corner.onward : leg, borrowed};
}

/// The line that touches the forbidden velocities nearest to the present one. They lie behind the front from `start`
/// to `end` and between the two legs, all widened by the agent's radius. Seen end-on, both corners are the same.
std::optional<Line> LineAroundCorners(const Agent& self, const Corner& start, const Corner& end, bool endOn) {
    const float perSecond = 1 / self.timeHorizonObst_;
    const float margin = self.radius_ * perSecond;
    const Vector2 velocity = self.velocity_;
    const Flank left = LeftLeg(start, start.onward, self.radius_, perSecond);
    const Flank right = RightLeg(end, start.onward, self.radius_, perSecond);
    const Vector2 front = right.origin - left.origin;
    const float alongFront = endOn ? 0.5f : Dot(velocity - left.origin, front) / SqrLength(front);
    const float alongLeft = Dot(velocity - left.origin, left.direction);
    const float alongRight = Dot(velocity - right.origin, right.direction);

    const auto roundEnd = [&](Vector2 center) {
        const Vector2 outward = DirectionOr(velocity - center, -center);
        return Line{QuarterRight(outward), center + outward * margin};
    };
    if (alongLeft < 0 && (alongFront < 0 || (endOn && alongRight < 0))) return roundEnd(left.origin);
    if (alongFront > 1 && alongRight < 0) return roundEnd(right.origin);

    Flank nearest{left.origin, -start.onward};
    float nearestSq = infinity;
    const auto consider = [&](const Flank& flank, Vector2 foot) {
        const float distSq = SqrLength(velocity - foot);
        if (distSq >= nearestSq) return;
        nearest = flank;
        nearestSq = distSq;
    };
    if (!endOn && alongFront >= 0 && alongFront <= 1) consider(nearest, left.origin + front * alongFront);
    if (alongLeft >= 0) consider(left, left.origin + left.direction * alongLeft);
    if (alongRight >= 0) {
        consider({right.origin, -right.direction, right.borrowed}, right.origin + right.direction * alongRight);
    }
    if (nearest.borrowed) return std::nullopt;
    return Line{nearest.direction, nearest.origin + QuarterLeft(nearest.direction) * margin};
}

bool IsCovered(const Agent& self, const Corner& start, const Corner& end, std::span<const Line> earlier) {
    const float perSecond = 1 / self.timeHorizonObst_;
    return std::ranges::any_of(earlier, [&](const Line& line) {
        const float depth = std::min(line.Violation(start.offset * perSecond), line.Violation(end.offset * perSecond));
        return depth - self.radius_ * perSecond >= -AVOIDANCE_EPSILON;
    });
}

}  // namespace

std::optional<Line> LineAgainstAgent(const Agent& self, const Agent& other, float timeStep) {
    if (other.bDie || other._rate < self._rate) return std::nullopt;
    const Vector2 offset = other.position_ - self.position_;
    const float distSq = SqrLength(offset);
    if (distSq <= AVOIDANCE_EPSILON) return std::nullopt;  // on one spot there is no side to part to

    const float share = self._rate < other._rate ? 1.0f : 0.5f;
    const float reach = self.CrowdRadius() + other.CrowdRadius();
    const bool overlapping = distSq <= sqr(reach);
    const float perSecond = 1 / (overlapping ? timeStep : self.timeHorizon_);
    const Vector2 closing = self.velocity_ - other.velocity_;

    // The closing velocities that end in a collision form a cone, whose tip is cut off by a circle.
    const Vector2 fromCircle = closing - offset * perSecond;
    const float beyond = Dot(fromCircle, offset);
    if (overlapping || (beyond < 0 && sqr(beyond) > sqr(reach) * SqrLength(fromCircle))) {
        const Vector2 outward = DirectionOr(fromCircle, -offset);
        const Vector2 change = outward * (reach * perSecond - Length(fromCircle));
        return Line{QuarterRight(outward), self.velocity_ + change * share};
    }
    const Vector2 leg =
        Cross(offset, fromCircle) > 0 ? Tangent(Hand::Left, offset, reach) : -Tangent(Hand::Right, offset, reach);
    const Vector2 change = leg * Dot(closing, leg) - closing;
    return Line{leg, self.velocity_ + change * share};
}

std::optional<Line> LineAgainstEdge(const Agent& self, const ObstacleList& obstacles, int edge,
                                    std::span<const Line> earlier) {
    const Corner start(obstacles, edge, self.position_);
    const Corner end(obstacles, obstacles[edge].next_, self.position_);
    if (IsCovered(self, start, end, earlier)) return std::nullopt;

    const Vector2 span = end.offset - start.offset;
    const float foot = -Dot(start.offset, span) / SqrLength(span);
    const float radiusSq = sqr(self.radius_);
    if (SqrLength(start.offset + span * foot) > radiusSq) return LineAroundCorners(self, start, end, false);

    // The body lies across the edge's line: it touches the edge, touches the nearer corner, or sees the edge end-on.
    if (foot >= 0 && foot <= 1) return Line{-start.onward, {}};
    const Corner& nearer = foot < 0 ? start : end;
    if (!nearer.convex) return std::nullopt;
    if (SqrLength(nearer.offset) > radiusSq) return LineAroundCorners(self, nearer, nearer, true);
    if (foot > 1 && Cross(end.offset, end.onward) < 0) return std::nullopt;
    return Line{DirectionOr(QuarterLeft(nearer.offset), -start.onward), {}};
}

}  // namespace horde::avoidance
