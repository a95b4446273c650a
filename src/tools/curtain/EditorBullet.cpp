/*
 * Places a preview bullet's node at `_position` once the base class has applied the move.
 */
#include "tools/curtain/EditorBullet.h"

#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(EditorBullet);
HORDE_COMPONENT(EditorRay);

void EditorBullet::ApplyMove(Vector3 move, float delta) {
    EnemyBullet::ApplyMove(move, delta);
    GetNode().SetPosition(_position);
}

}  // namespace horde
