/// Picks an agent's velocity from the half-planes that its neighbours and the walls leave it.
#pragma once

#include <span>
#include <vector>

#include "battle/avoidance/AvoidanceMath.h"

namespace horde::avoidance {

class VelocitySolver {
public:
    /// The permitted velocity nearest to `preferred`. When none is permitted: the one that obeys the first
    /// `hardLines` lines and offends the others least.
    Vector2 Solve(std::span<const Line> lines, size_t hardLines, float maxSpeed, Vector2 preferred);

private:
    std::vector<Line> evenLines;  // scratch
};

}  // namespace horde::avoidance
