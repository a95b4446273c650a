/// Each neighbour and each wall rules out half of an agent's plane of velocities. These find the dividing lines.
#pragma once

#include <optional>
#include <span>

#include "battle/avoidance/Agent.h"
#include "battle/avoidance/AvoidanceMath.h"

namespace horde::avoidance {

class ObstacleList;

/// None when `self` has no need to avoid `other`. Agents that overlap aim to part within `timeStep`, which is above 0.
std::optional<Line> LineAgainstAgent(const Agent& self, const Agent& other, float timeStep);

/// None when the `earlier` lines, those of nearer edges, or an adjoining edge already keep `self` off this one.
std::optional<Line> LineAgainstEdge(const Agent& self, const ObstacleList& obstacles, int edge,
                                    std::span<const Line> earlier);

}  // namespace horde::avoidance
