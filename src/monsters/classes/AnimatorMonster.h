/// The base of the common and elite monsters, which show their skills through the states of an animator. Classes that
/// differ only in those states' names are rows of a table.
#pragma once

#include "monsters/classes/WarningMonster.h"

namespace horde {

class AnimatorMonster : public WarningMonster {
public:
    /// `dieName` serves only a warning: every template's death state is "die".
    AnimatorMonster(std::string_view walkState, std::string_view dieName) : walkState(walkState), dieName(dieName) {}

    using Enemy::PlayWalk;
    void PlayWalk(float speedRatio) override;
    void RealPlayDie(Callback callback) override { SmallEnemyPlayDie(dieName, std::move(callback)); }

protected:
    /// Starts an animator state, unless the monster is in `state` already.
    void Pose(EnemyAniState state, std::string_view name, float speed = 1);

private:
    std::string_view walkState;
    std::string_view dieName;
};

}  // namespace horde
