/*
 * Enters the four corners in the crowd simulator and takes them out again. `headObt` holds the
 * state, with -1 for not added. Both ways end in processObstacles, after the change that it has to
 * take in.
 */
#include "battle/entity/RectObstacle.h"

#include "battle/avoidance/Simulator.h"
#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(RectObstacle);

void RectObstacle::AddObstacle() {
    if (headObt >= 0) return;
    const auto corner = [](const Node* node) { return Vector2(Require(node, "corner of an obstacle").Position()); };
    // The order 1, 4, 3, 2 turns the clockwise corners into counter-clockwise ones.
    const std::vector corners{corner(pos1), corner(pos4), corner(pos3), corner(pos2)};
    avoidance::Simulator& crowd = avoidance::Simulator::Instance();
    headObt = crowd.addObstacle(corners);
    crowd.processObstacles();
}

void RectObstacle::RemoveObstacle() {
    if (headObt < 0) return;
    avoidance::Simulator& crowd = avoidance::Simulator::Instance();
    crowd.RemoveObstacle(std::exchange(headObt, -1));
    crowd.processObstacles();
}

}  // namespace horde
