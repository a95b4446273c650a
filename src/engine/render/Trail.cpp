/*
 * Each late update drops the points older than `seconds` and adds the node's world position if it
 * differs from the newest.
 */
#include "engine/render/Trail.h"

#include "engine/Clock.h"
#include "engine/scene/Node.h"

namespace horde {

void Trail::OnLateUpdate() {
    const float now = Clock::Time();
    std::erase_if(points, [&](const Point& point) { return now - point.time > seconds; });
    const Vector3 position = GetNode().Position();
    // A node at rest comes down to one point: when its last expires, the empty list takes a new
    // one.
    if (points.empty() || points.back().position != position) points.push_back({position, now});
}

}  // namespace horde
