/*
 * Works out headings, distances to walls and random draws. The angle functions start from an angle
 * without a sign and find the side separately, by a cross product or by comparing x.
 */
#include <limits>
#include <numeric>

#include "framework/Util.h"

namespace horde::Util {
namespace {

const Vector3 up(0, 1, 0);

}  // namespace

float GetAngle(Vector3 a, Vector3 b, Vector3 dir) {
    const float angle = AngleBetween(a, b);
    return Dot(dir, glm::cross(a, b)) < 0 ? -angle : angle;
}

float GetAngle(Vector3 pos1, Vector3 pos2) {
    const float angle = AngleBetween(pos1 - pos2, up);
    // A `pos1` straight to the right of `pos2` gives -90; GetTargetAngle gives 270 for a target on
    // that side.
    return pos1.x > pos2.x ? -angle : angle;
}

float GetTargetAngle(Vector3 pos1, Vector3 pos2) {
    const float angle = AngleBetween(pos2 - pos1, up);
    return pos2.x > pos1.x ? 360 - angle : angle;
}

float MaxReach(Vector2 moveDir, Vector2 birth, float size, float maxX, float maxY) {
    const bool rightward = moveDir.x >= 0;
    const bool upward = moveDir.y >= 0;
    const Vector2 corner(rightward ? maxX - size : size - maxX, upward ? maxY - size : size - maxY);
    const Vector2 toCorner = corner - birth;
    const float toSideWall = toCorner.x / moveDir.x;
    const float toEndWall = toCorner.y / moveDir.y;

    // A wall that runs along the direction is never met, even from on or beyond it.
    if (moveDir.x == 0) return toEndWall;
    if (moveDir.y == 0) return toSideWall;
    // The side of the corner on which the path passes tells which wall comes first. From (0, 0)
    // along (2, 1) to the corner (9, 5), the cross product is 9 * 1 - 5 * 2 = -1, so the side wall
    // is met first, after 4.5 steps rather than 5.
    const bool passesClockwiseOfCorner = Cross(toCorner, moveDir) <= 0;
    return passesClockwiseOfCorner == (rightward == upward) ? toSideWall : toEndWall;
}

int GetCapactityInCircle(float radius, float size) {
    constexpr float roundingSlack = 0.00001f;
    // `size` is half an item's width: radius 2 and size 1 give pi / asin(0.5) = 6, and the slack
    // keeps a rounded 5.999999 from becoming 5. A ratio above 1 has no arcsine, hence the separate
    // case.
    return radius < size ? 1 : FloorToInt(pi / std::asin(size / radius) + roundingSlack);
}

size_t RandomIndex(size_t count, std::span<const float> weights) {
    if (count != weights.size()) return 0;
    const float draw = Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    float sum = 0;
    for (size_t i = 0; i < count; ++i) {
        sum += weights[i];
        // Weights 1, 3 and 6 with a draw of 3.5 give index 1, as the sum reaches 4. The strict
        // comparison keeps a leading weight of 0 from winning a draw of 0.
        if (sum > draw) return i;
    }
    return 0;
}

int RealRandbit(int i, int j) {
    // Seeded from a copy of the shared source, so that a battle still repeats for the same seed.
    static uint64_t calls = 0;
    const uint64_t seed = RandomSource(Random::Shared()).Range(0, std::numeric_limits<int>::max());
    // The draw fills the low 31 bits and the call count the high 32, so calls differ in seed even
    // while the shared generator stands still.
    return RandomSource(seed | ++calls << 32).Range(i, j);
}

}  // namespace horde::Util
