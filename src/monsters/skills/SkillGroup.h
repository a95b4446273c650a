/// The running form of one skill-group record on one monster, which owns it. It keeps the clock of the time axis and
/// decides in each frame which skills wait, run, are paused or have finished.
#pragma once

#include <memory>
#include <vector>

#include "battle/enemy/EnemySkill.h"

namespace horde {

struct SkillGroupData;

class SkillGroup {
public:
    /// The record must outlive the group; the data manager keeps it for the run.
    SkillGroup(const SkillGroupData& groupData, Enemy& master);

    /// Whether the group may start now.
    bool IsActiveTrigger() const;
    void StartSkillGroup();
    void Tick();
    /// Ends the pass. When that is called for from outside, the running skills get no OnFinish, but for those that
    /// must end with their group.
    void FinishSkillGroup();
    void ChangeTriggerWeight(float wei) { weight = wei; }

    const std::vector<std::unique_ptr<EnemySkill>>& Skills() const { return _skills; }

    const int uniqueId;
    int activeCnt = 0;  // starts since another group of its stage last started
    int stage = 0;
    float weight = 1;
    float timer = 0;     // seconds into this pass
    float timeAxis = 0;  // the length of this pass
    int loopCount = 0;
    int loopMax = 1;

private:
    void LoadSkill();
    void InitTriggerParam();
    void LoopSkillGroup();
    void UpdateTimeAxis();
    void UpdateLoopCount();
    /// Answers whether the skill ran.
    bool TickSkill(EnemySkill& skill, bool pausing) const;

    Enemy& _enemy;
    const SkillGroupData& groupData;
    std::vector<std::unique_ptr<EnemySkill>> _skills;
    int symbol = -1;  // what follows the last pass
    // Each pair is a range that counts only when it is set.
    float range1 = -1, range2 = -1;  // squared distance to the hero
    float hp1 = -1, hp2 = -1;        // share of full life
    float time1 = -1, time2 = -1;    // length of a pass
    int loop1 = -1, loop2 = -1;      // number of passes
};

}  // namespace horde
