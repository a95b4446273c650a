/*
 * Turns a group record into live skills and plays them along a time axis. The constructor loads
 * the skills and the trigger values. StartSkillGroup resets the clock and draws the length and
 * number of passes; each Tick then advances the clock, moves the skills between their states and
 * closes the pass once the axis is used up. After the last pass, the symbol decides whether the
 * monster changes its stage.
 */
#include "monsters/skills/SkillGroup.h"

#include <utility>

#include "battle/enemy/Enemy.h"
#include "data/Reached.h"
#include "data/skills/SkillParam.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/IDManager.h"
#include "framework/managers/MainTimeManager.h"
#include "monsters/skills/SkillFactory.h"

namespace horde {
namespace {

constexpr int backToFirstStage = 1;  // a symbol; -1 and 0 go on to the next stage, and any other repeats the group

// The defaults of -1 and a pair of zeros both count as unset, so they put no condition on the
// trigger.
bool IsSet(float low, float high) {
    return low >= 0 && high > 0;
}

// Open below and closed above: for 0.25 and 0.5, a value of 0.25 fails and 0.5 passes, so
// adjoining ranges never both match.
bool Within(float value, float above, float upTo) {
    return value > above && value <= upTo;
}

}  // namespace

SkillGroup::SkillGroup(const SkillGroupData& groupData, Enemy& master)
    : uniqueId(AppContext::Id().Next()), _enemy(master), groupData(groupData) {
    // Skills are made before the trigger values are read, so their constructors meet a group that
    // still has its default weight and stage.
    LoadSkill();
    InitTriggerParam();
}

void SkillGroup::LoadSkill() {
    for (const auto& data : groupData.Skills()) {
        std::unique_ptr<EnemySkill> skill = CreateEnemySkill(data->Type(), *this);
        // A kind without a creator is left out, and the group runs with the remaining skills.
        if (!skill) continue;
        skill->skillId = data->id;
        skill->st = data->Params().Value(SkillParam::st);
        skill->et = data->Params().Value(SkillParam::et);
        skill->InitParam(*data);
        skill->Attach(_enemy);
        _skills.push_back(std::move(skill));
    }
}

void SkillGroup::InitTriggerParam() {
    const ParamMap& trigger = groupData.Trigger();
    stage = trigger.Int(TriggerParam::stage);
    symbol = trigger.Int(TriggerParam::symbol);
    weight = trigger.Value(TriggerParam::weight);
    range1 = trigger.Value(TriggerParam::rangeMin);
    range2 = trigger.Value(TriggerParam::rangeMax);
    hp1 = trigger.Value(TriggerParam::hpMin);
    hp2 = trigger.Value(TriggerParam::hpMax);
    time1 = trigger.Value(TriggerParam::durationMin);
    time2 = trigger.Value(TriggerParam::durationMax);
    loop1 = trigger.Int(TriggerParam::loopCountMin);
    loop2 = trigger.Int(TriggerParam::loopCountMax);
}

bool SkillGroup::IsActiveTrigger() const {
    const int most = groupData.Trigger().Int(TriggerParam::maxActiveCnt);
    if (most > 0 && activeCnt >= most) return false;
    if (IsSet(range1, range2) && !Within(_enemy.GetToPlayerDistance(), range1, range2)) return false;
    return !IsSet(hp1, hp2) || Within(_enemy.GetHPRatio(), hp1, hp2);
}

void SkillGroup::StartSkillGroup() {
    if (reached::watcher) reached::Tell("skill group", fmt::format("{}/{}", _enemy.enemyId, groupData.id));
    timer = 0;
    loopCount = 0;
    ++activeCnt;
    UpdateTimeAxis();
    UpdateLoopCount();
}

void SkillGroup::UpdateTimeAxis() {
    // The drawn length is scaled by CDBuff; the record's fixed length, used when either bound is
    // not positive, is not.
    timeAxis = time1 > 0 && time2 > 0 ? Random::Range(time1, time2) * _enemy.CDBuff() : groupData.timeAxis;
}

void SkillGroup::UpdateLoopCount() {
    // The bounds may come in either order: 5 and 2 give fewest 2 and most 5. If the smaller is 0
    // or less, there is one pass.
    const auto [fewest, most] = std::minmax(loop1, loop2);
    loopMax = fewest > 0 ? Random::Range(fewest, most + 1) : 1;
}

void SkillGroup::Tick() {
    timer += AppContext::Time().deltaTime();
    // Backward, because a skill pauses those that are listed before it.
    bool pausing = false;
    for (size_t i = _skills.size(); i-- > 0;) {
        if (TickSkill(*_skills[i], pausing) && _skills[i]->bPauseOther) pausing = true;
    }
    // Checked after the skills, so that TickSkill has already seen the end of the axis and given
    // each running skill its OnFinish.
    if (timer >= timeAxis) FinishSkillGroup();
}

bool SkillGroup::TickSkill(EnemySkill& skill, bool pausing) const {
    const bool wasActive = skill.state == ESkillState::Active;
    // The window includes both ends: with st 1, et 2 and a longer axis, the skill still runs at
    // exactly 2. The end of the axis cuts a longer window short.
    if (timer < skill.st) {
        skill.state = ESkillState::NoActive;
    } else if (timer > skill.et || timer >= timeAxis) {
        if (!wasActive) return false;
        skill.state = ESkillState::Finish;
        skill.OnFinish();
    } else if (pausing && skill.bCanPause) {
        if (!wasActive) return false;
        // Back to NoActive and not Finish: if the pause ends inside the window, the skill becomes
        // active again and gets a new OnActive.
        skill.state = ESkillState::NoActive;
        skill.OnPause(timer);
    } else {
        skill.state = ESkillState::Active;
        if (!wasActive) skill.OnActive();
        skill.Tick(timer);
        return true;
    }
    return false;
}

void SkillGroup::FinishSkillGroup() {
    // Only a group that is ended from outside still has running skills here.
    for (const auto& skill : _skills) {
        const bool wasActive = std::exchange(skill->state, ESkillState::Finish) == ESkillState::Active;
        if (wasActive && skill->bEndWithGroup) skill->OnFinish();
    }
    LoopSkillGroup();
    // With loopMax 3, the first two calls return here and the third goes on to the symbol.
    if (loopCount < loopMax) return;
    if (symbol == -1 || symbol == 0) {
        _enemy.UpdateGroupStage(stage + 1);
    } else if (symbol == backToFirstStage) {
        _enemy.UpdateGroupStage(0);
    }
}

void SkillGroup::LoopSkillGroup() {
    timer = 0;
    ++loopCount;
    // A group with a single pass keeps the length drawn at its start, even when its symbol makes
    // it repeat.
    if (loopMax > 1) UpdateTimeAxis();
}

}  // namespace horde
