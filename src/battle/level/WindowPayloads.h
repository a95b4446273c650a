/// What the level flow hands to the windows that it opens. Each travels by value in the UI manager's std::any.
#pragma once

#include "engine/core/Lifetime.h"

namespace horde {

struct LevelConfigData;
struct MonsterConfigData;

/// Marks a weapon offer as a free one, which takes no level-up. A level-up's offer has no payload.
struct UISelectSkillData {
    Callback action;  // for the window to call when the choice is done
};

struct BossAnimationData {
    const MonsterConfigData* cfg = nullptr;
    Callback callback;  // for the window to call, once, when its intro is done
};

/// The battle record is cleared as soon as the result window has been asked for; this is what is left of it.
struct ResultData {
    const LevelConfigData* levelConfig = nullptr;
    float gameTime = 0;
    float wave = 0;
    int killCount = 0;
    int killEliteCount = 0;
    int reviveCount = 0;
    int dieCount = 0;
    int expLv = 0;
    int superEquipCount = 0;
};

}  // namespace horde
