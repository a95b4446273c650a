/// The base of the monsters' skills. A skill group owns it and plays it in a window of the group's time axis.
#pragma once

#include <optional>

#include "battle/entity/Skill.h"

namespace horde {

class Enemy;
struct SkillData;

class EnemySkill : public Skill {
public:
    /// Runs before Attach.
    virtual void InitParam(const SkillData& /*skillData*/) {}
    virtual void OnActive() {}
    virtual void OnPause(float /*time*/) {}
    virtual void OnFinish() {}
    /// For the first skill of a monster's death group.
    virtual void OnDieTrigger() {}

    /// The id of the monster that the skill has the level bring to its master's aid; none for a skill that calls none.
    /// Answers once InitParam has run.
    virtual std::optional<int> CalledMonster() const { return std::nullopt; }

    /// The master, which must be a monster.
    Enemy& Monster() const;

    float st = 0;  // the window, in seconds
    float et = 0;
    bool bSkilAction = true;
    bool bCanPause = true;
    bool bPauseOther = false;  // while it runs, it pauses the skills listed before it
    /// Gets its OnFinish even when its group is ended from outside in the middle of its window. For a skill whose
    /// change to the monster must not outlast it, since nothing else would undo that change.
    bool bEndWithGroup = false;
};

}  // namespace horde
