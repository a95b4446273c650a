// A monster's skill groups: building them, and choosing the one that runs.
#include <algorithm>

#include "battle/enemy/Enemy.h"
#include "data/Reached.h"
#include "data/skills/SkillGroupData.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/Util.h"
#include "framework/managers/MainDataManager.h"
#include "monsters/skills/SkillGroup.h"

namespace horde {
namespace {

// A group whose trigger symbol has this value is kept for the death and takes no part in the
// choice.
constexpr float deathSymbol = 999;
constexpr int presentStage = -1;

}  // namespace

void Enemy::BuildGroups() {
    // Cleared before the groups, because it points at one of them.
    _curGroup = nullptr;
    _dieGroup = nullptr;
    _groups.clear();
    _groupStage = 0;
    _groupMaxStage = -1;

    const SharedList<SkillGroupData>* records = AppContext::Data().GetMonsterSkillGroups(enemyId);
    reached::Tell("skill groups", enemyId);
    if (!records) return Debug::LogError("error 怪物没有配置技能组：{}", enemyId);
    for (const auto& record : *records) {
        // A record short of a trigger key runs on its default rather than stopping the battle.
        const bool atDeath = record->Trigger().Value(TriggerParam::symbol) == deathSymbol;
        auto group = std::make_unique<SkillGroup>(*record, *this);
        if (atDeath) {
            // If several records carry the death symbol, the last one stays. Their stages don't
            // raise the highest stage.
            _dieGroup = std::move(group);
        } else {
            _groupMaxStage = std::max(_groupMaxStage, group->stage);
            _groups.push_back(std::move(group));
        }
    }
    UpdateGroupStage(presentStage);
}

bool Enemy::IsReady(SkillGroup& group) const {
    return group.stage == _groupStage && group.IsActiveTrigger() && group.weight > 0;
}

// With groups ready only in stage 2, a start at 0 steps through 1 and stops at 2. If nothing is
// ready up to the highest stage, it returns to 0 and draws there, which may leave the monster
// without a current group.
void Enemy::UpdateGroupStage(int stage) {
    if (_groups.empty()) return;
    if (stage != presentStage) _groupStage = stage;
    while (std::ranges::none_of(_groups, [this](const auto& group) { return IsReady(*group); })) {
        if (_groupStage >= _groupMaxStage) {
            _groupStage = 0;
            break;
        }
        ++_groupStage;
    }
    UpdateCurGroup();
}

void Enemy::UpdateCurGroup() {
    // Both lists are shared by all monsters to save allocations, so each call must clear them. The
    // draw is finished before the group starts, so a nested call can't disturb it.
    static std::vector<SkillGroup*> ready;
    static std::vector<float> weights;
    ready.clear();
    weights.clear();
    for (const auto& group : _groups) {
        if (!IsReady(*group)) continue;
        ready.push_back(group.get());
        weights.push_back(group->weight);
    }
    _curGroup = ready.empty() ? nullptr : Util::RandomValue(ready, weights);
    if (!_curGroup) return;

    _curGroup->StartSkillGroup();
    // So a group's limit on its starts counts only those in a row.
    for (const auto& group : _groups) {
        // Groups of other stages keep their counts.
        if (group.get() != _curGroup && group->stage == _groupStage) group->activeCnt = 0;
    }
}

}  // namespace horde
