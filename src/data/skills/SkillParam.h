/// The parameters of monster skills and of skill-group triggers: their keys, and the map that holds them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldRanges.h"
#include "engine/core/OrderedMap.h"

namespace horde {

/// Every value is a float, also where it stands for an id, a count or a flag. Times are seconds, lengths world units
/// and angles degrees; -1 is the editor's "not set" for ranges and sizes.
class ParamMap : public OrderedMap<std::string, float> {
public:
    using OrderedMap::OrderedMap;

    /// How the battle reads a parameter. The editor does not write every key that a skill reads, so a missing key
    /// gives a default that keeps the skill working (0 for most).
    float Value(std::string_view key) const;
    /// Value, truncated toward zero.
    int Int(std::string_view key) const;
    /// A missing key is an error.
    float At(std::string_view key) const;

    void Set(std::string_view key, float value) { FindOrAdd(std::string(key)) = value; }
};

namespace SkillParam {

inline constexpr std::string_view st = "st";  // start of the skill's window on the group's time axis
inline constexpr std::string_view et = "et";  // its end
inline constexpr std::string_view aniFixSpeed = "aniFixSpeed";
inline constexpr std::string_view hitRate = "hitRate";
inline constexpr std::string_view lifeTime = "liftTime";  // stored under this spelling
inline constexpr std::string_view warnSize1 = "warnSize1";
inline constexpr std::string_view warnSize2 = "warnSize2";
inline constexpr std::string_view warnTime = "warnTime";
inline constexpr std::string_view speedRate = "speedRate";
inline constexpr std::string_view colliderLv = "colliderLv";
inline constexpr std::string_view rushSizeRate = "rushSizeRate";
inline constexpr std::string_view rushTime = "rushTime";
inline constexpr std::string_view restTime = "restTime";
inline constexpr std::string_view castTime = "castTime";
inline constexpr std::string_view warnBarShow = "barShow";  // stored under this name
inline constexpr std::string_view warnBarSpeed = "warnBarSpeed";
inline constexpr std::string_view warnBarLength = "warnBarLength";
inline constexpr std::string_view warnBarHeight = "warnBarHeight";
inline constexpr std::string_view disInterval = "disInterval";
inline constexpr std::string_view hitInterval = "hitInterval";
inline constexpr std::string_view hideTime = "hideTime";
inline constexpr std::string_view barrageId = "barrageId";
inline constexpr std::string_view subBarrage = "subBarrage";
inline constexpr std::string_view barrageFollow = "barrageFollow";
inline constexpr std::string_view barrageRotate = "barrageRotate";
inline constexpr std::string_view barrageFly = "barrageFly";
inline constexpr std::string_view iconId = "iconId";
inline constexpr std::string_view icicle = "icicle";
inline constexpr std::string_view icicleInterval = "icicleInterval";
inline constexpr std::string_view icicleInterval2 = "icicleInterval2";
inline constexpr std::string_view icicleCount = "icicleCount";
inline constexpr std::string_view barrageSize = "barrageSize";
inline constexpr std::string_view maxSize = "maxSize";
inline constexpr std::string_view interruptSkill = "interruptSkill";
inline constexpr std::string_view followMonster = "followMonster";
inline constexpr std::string_view jumpDownT = "jumpDownT";
inline constexpr std::string_view jumpLockT = "jumpLockT";
inline constexpr std::string_view rebound = "rebound";
inline constexpr std::string_view scaleSpeed = "scaleSpeed";
inline constexpr std::string_view maxScale = "maxScale";
inline constexpr std::string_view radius = "radius";
inline constexpr std::string_view callMonsterId = "callMonsterId";
inline constexpr std::string_view callMonsterCnt = "callMonsterCnt";
inline constexpr std::string_view callInterval = "callInterval";
inline constexpr std::string_view moveRatio = "moveRatio";
inline constexpr std::string_view reduceSpeed = "reduceSpeed";
inline constexpr std::string_view reduceSpeedTime = "reduceSpeedTime";
inline constexpr std::string_view followPlayer = "followPlayer";
inline constexpr std::string_view followTime = "followTime";
inline constexpr std::string_view endFollowTime = "endFollowTime";
inline constexpr std::string_view angleSpeed = "angleSpeed";
inline constexpr std::string_view flySpeed = "flySpeed";
inline constexpr std::string_view bigScale = "bigScale";
inline constexpr std::string_view addHpRatio = "addHpRatio";
inline constexpr std::string_view playAni = "playAni";
inline constexpr std::string_view hitDestroy = "hitDestroy";
inline constexpr std::string_view minTime = "minTime";
inline constexpr std::string_view maxAngle = "maxAngle";

/// The editor's label.
std::string_view GetName(std::string_view key);
/// Every key above, as stored.
std::vector<std::string_view> Keys();
/// What each key's value can be played with, by its stored key.
std::span<const FieldRange> Ranges();

}  // namespace SkillParam

namespace TriggerParam {

inline constexpr std::string_view name = "name";
inline constexpr std::string_view stage = "stage";
/// What follows the last loop: -1 or 0 the next stage, 1 stage 0, else a repeat. 999 marks the death group.
inline constexpr std::string_view symbol = "symbol";
inline constexpr std::string_view weight = "weight";      // 0 or less is never picked
inline constexpr std::string_view rangeMin = "rangeMin";  // squared distance to the hero, exclusive
inline constexpr std::string_view rangeMax = "rangeMax";  // inclusive
inline constexpr std::string_view hpMin = "hpMin";        // share of full life, exclusive
inline constexpr std::string_view hpMax = "hpMax";        // inclusive
inline constexpr std::string_view loopCountMin = "loopCountMin";
inline constexpr std::string_view loopCountMax = "loopCountMax";
inline constexpr std::string_view durationMin = "durationMin";
inline constexpr std::string_view durationMax = "durationMax";
/// How often the group may start in a row within its stage; 0 or less for no limit.
inline constexpr std::string_view maxActiveCnt = "maxActiveCnt";

/// The editor's label.
std::string_view GetName(std::string_view key);
/// Every key above, "name" too.
std::vector<std::string_view> Keys();
/// What each key's value can be played with.
std::span<const FieldRange> Ranges();
/// A trigger with all twelve values, which lets its group run once, at any time, in stage 0.
const ParamMap& Defaults();

}  // namespace TriggerParam
}  // namespace horde
