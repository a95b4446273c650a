/*
 * Turns fixed tables of numbers into fresh records. MakeBuiltInGroups walks the rows of BuiltIns,
 * puts the time span in front of each row's parameters, has MakeParams copy them into a map, and
 * wraps the resulting skill in a group from MakeSkillGroup. MakeSubBarrage takes the same path
 * through MakeParams, without a skill or a group around the map. Every map and list is newly
 * allocated at each call, so the editor can change one record without touching another or the
 * tables.
 */
#include "tools/editor/BuiltInGroups.h"

namespace horde {
namespace {

using namespace SkillParam;
using Params = std::vector<std::pair<std::string_view, float>>;

// Added to a skill type's number to get its group's id: a type numbered 7 would give group 10007,
// while the skill inside keeps 7.
constexpr int groupIdAboveSkillId = 10000;

// One row of the table. `seconds` stands apart from `params` because MakeBuiltInGroups turns it
// into the `et` entry.
struct BuiltIn {
    ESkillType type;
    std::string name;
    float seconds;
    Params params;
};

// The vector is built anew for each call, so the caller may alter its rows. A row with no
// parameters, such as Hover, is valid: it still receives `st` and `et` later.
std::vector<BuiltIn> BuiltIns() {
    using enum ESkillType;
    // clang-format off
    return {
        {NormalMove, "基础移动", 20, {{aniFixSpeed, -1}}},
        {JumpMove, "跳跃", 2, {{aniFixSpeed, -1}, {jumpDownT, 0.7f}, {jumpLockT, 0}}},
        {RandomMove, "随机移动", 20, {{disInterval, 3}, {aniFixSpeed, -1}}},
        {Rush, "冲刺", 3.5f,
         {{aniFixSpeed, -1}, {speedRate, 3}, {hitRate, 1}, {colliderLv, 1}, {rushSizeRate, 1}, {rushTime, 1},
          {restTime, 1}, {castTime, 1.5f}, {warnBarShow, 1}, {warnBarSpeed, 8}, {warnBarLength, 8},
          {warnBarHeight, 0.5f}}},
        {Duwu, "毒雾", 20,
         {{aniFixSpeed, -1}, {hitRate, 1}, {disInterval, 1}, {hitInterval, 0.5f}, {lifeTime, 3},
          {hideTime, 0.5f}, {barrageSize, 1}, {reduceSpeed, 1}}},
        {AreaHurt, "自身范围伤害", 3,
         {{aniFixSpeed, -1}, {hitRate, 1}, {warnSize1, 2.5f}, {warnSize2, 5}, {warnTime, 3}, {playAni, 1},
          {followMonster, 0}, {followPlayer, 0}, {endFollowTime, 0}}},
        {RandomHurt, "随机范围伤害", 3,
         {{aniFixSpeed, -1}, {hitRate, 1}, {warnSize1, 2.5f}, {icicleCount, 3}, {icicleInterval, 1},
          {icicleInterval2, 1}, {lifeTime, 2}}},
        {PlayerAroundHurt, "玩家周围伤害", 2,
         {{hitRate, 1}, {hitInterval, 0.5f}, {hideTime, 0.5f}, {lifeTime, 5}, {disInterval, 3},
          {barrageSize, 2}, {icicleCount, 3}, {icicleInterval, 1}, {icicleInterval2, 1}, {flySpeed, 8}}},
        {Fire, "喷火技能", 1, {{barrageSize, 2}, {radius, 0.25f}, {hitRate, 1}, {lifeTime, 1}}},
        {Barrage, "弹幕", 1,
         {{hitRate, 1}, {barrageId, -1}, {barrageFollow, -1}, {barrageRotate, -1}, {barrageFly, -1},
          {subBarrage, -1}, {iconId, 1}, {icicle, -1}, {icicleInterval, -1}, {icicleCount, -1},
          {barrageSize, -1}, {maxScale, -1}, {followPlayer, -1}, {followTime, 0}, {angleSpeed, -1},
          {reduceSpeed, 1}, {reduceSpeedTime, 0}, {hitDestroy, 1}}},
        {ChaseLaser, "追踪激光", 1, {{hitRate, 1}, {angleSpeed, 30}}},
        {Call, "召唤技能", 1,
         {{hitRate, 1}, {callMonsterId, -1}, {callMonsterCnt, 0}, {callInterval, 0.5f}, {disInterval, 5}}},
        {Bigger, "变大技能", 1, {{hitRate, 1}, {bigScale, 1.5f}}},
        {HeadButt, "头槌技能", 10, {{hitRate, 1}, {iconId, 1}, {barrageSize, 2}, {flySpeed, 4}}},
        {EscapeMove, "逃跑", 10, {{hitRate, 1}, {moveRatio, 1}, {rushTime, 3}}},
        {AddSpeedArea, "加速区域", 10, {{reduceSpeed, 1}, {barrageSize, 5}}},
        {AddHp, "加血", 10, {{addHpRatio, 30}}},
        {Wave, "冲击波", 10, {{hitRate, 1}, {flySpeed, 1}, {lifeTime, 3}}},
        {Ring, "辐射圈", 10, {{hitRate, 1}, {barrageSize, 3}, {maxSize, 1}, {scaleSpeed, 1}, {lifeTime, 3}}},
        {Mine, "地雷", 10, {{hitRate, 1}, {barrageSize, 3}, {callInterval, 2}, {lifeTime, 3}}},
        {Hover, "悬停", 10, {}},
    };
    // clang-format on
}

// The caller gets a map of its own, which ItemParam later edits in place; sharing one between
// skills would make an edit to one show up in the others.
std::shared_ptr<ParamMap> MakeParams(const Params& params) {
    auto map = std::make_shared<ParamMap>();
    for (const auto& [key, value] : params) map->Set(key, value);
    return map;
}

}  // namespace

// The skill list is made empty rather than left null, since MakeBuiltInGroups appends to it
// straight away.
std::shared_ptr<SkillGroupData> MakeSkillGroup(int id, std::string name) {
    auto group = std::make_shared<SkillGroupData>();
    group->id = id;
    group->name = std::move(name);
    group->skillList = std::make_shared<SharedList<SkillData>>();
    group->triggerParam = CreateDefaultTrigger();
    return group;
}

// Copies the defaults into a new map, so changing one group's trigger leaves the other groups
// alone.
std::shared_ptr<ParamMap> CreateDefaultTrigger() {
    return std::make_shared<ParamMap>(TriggerParam::Defaults());
}

SharedList<SkillGroupData> MakeBuiltInGroups() {
    SharedList<SkillGroupData> groups;
    // The loop keeps the returned vector alive until it ends, and binds to its rows without const,
    // so that the insertion below can extend them in place.
    for (auto& [type, name, seconds, params] : BuiltIns()) {
        // A skill starts at 0 and ends at its length: Rush, with 3.5 seconds, gets `st` 0 and `et`
        // 3.5 ahead of its own twelve entries.
        params.insert(params.begin(), {{st, 0}, {et, seconds}});
        // The name is copied, not moved, because the skill on the next line carries it too.
        groups.push_back(MakeSkillGroup(EnumValue(type) + groupIdAboveSkillId, name));
        groups.back()->skillList->push_back(
            std::make_shared<SkillData>(SkillData{EnumValue(type), name, MakeParams(params)}));
    }
    return groups;
}

// Holds no `st` or `et`, unlike the built-in skills, because only MakeBuiltInGroups adds those.
std::shared_ptr<ParamMap> MakeSubBarrage() {
    // clang-format off
    return MakeParams({
        {hitRate, 1}, {barrageFollow, -1}, {barrageRotate, 1}, {barrageFly, -1}, {barrageId, -1}, {iconId, 1},
        {barrageSize, 1}, {rebound, 1}, {scaleSpeed, 0}, {maxScale, -1}, {reduceSpeed, 1}, {reduceSpeedTime, 0},
        {followTime, 0}, {followPlayer, 0}, {angleSpeed, 0}, {hitDestroy, 1}, {icicle, -1},
    });
    // clang-format on
}

}  // namespace horde
