/*
 * Walk requests go through Pose at normal speed, whatever the ratio; a clip starts only when
 * EnterAniState accepts the state.
 */
#include "monsters/classes/AnimatorMonster.h"

namespace horde {

void AnimatorMonster::PlayWalk(float) {
    Pose(EnemyAniState::Walk, walkState);
}

void AnimatorMonster::Pose(EnemyAniState state, std::string_view name, float speed) {
    if (EnterAniState(state)) PlayAnimation(animator, name, speed);
}

}  // namespace horde
