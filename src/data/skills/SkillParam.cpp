/*
 * Gives a parameter map its fallbacks and describes the known keys through three sets of tables:
 * defaults, editor labels and playable ranges. A read through Value or Int takes the stored number
 * first, then the skill defaults, then the trigger defaults; At stops at the stored number. Labels
 * decide which keys Keys lists, while the ranges stand apart and never clamp what a read returns.
 * A new parameter therefore needs a label and a range, and a default where 0 would not do. The
 * tables are constant, and those built at run time are built on first use, so no call has to come
 * first.
 */
#include "data/skills/SkillParam.h"

#include "data/Playable.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace horde {
namespace {

using Labels = OrderedMap<std::string_view, std::string_view>;

// One fallback serves both kinds of map, as no skill key is spelled like a trigger key. A missing
// "moveRatio" gives 1 from the first table, a missing "weight" gives 1 from the trigger defaults,
// and a missing "st" is in neither and gives 0.
float DefaultValue(std::string_view key) {
    using namespace SkillParam;
    static const OrderedMap<std::string_view, float> skillDefaults = {
        {moveRatio, 1}, {iconId, 1}, {barrageSize, 1}, {castTime, 0.2f}, {reduceSpeed, 0.5f},
    };
    const float* value = skillDefaults.Find(key);
    // Get, not Value: Value would call this function again for a key that the defaults lack, such
    // as "st", and never return.
    return value ? *value : TriggerParam::Defaults().Get(key);
}

// Keyed by the constants' stored text, not by their C++ names: the label of lifeTime is found
// under "liftTime" and that of warnBarShow under "barShow". A key left out here disappears from
// SkillParam::Keys and gets the placeholder label, though Value still reads it from a map.
const Labels& SkillLabels() {
    using namespace SkillParam;
    static const Labels labels = {
        {st, "开始时间"},
        {et, "结束时间"},
        {aniFixSpeed, "动画速率固定"},
        {hitRate, "伤害倍率"},
        {lifeTime, "生命周期"},
        {warnSize1, "索敌圈初始大小"},
        {warnSize2, "索敌圈最终大小"},
        {warnTime, "索敌圈展示时间"},
        {speedRate, "速度倍率"},
        {colliderLv, "冲刺碰撞等级"},
        {rushSizeRate, "冲刺面积倍率"},
        {rushTime, "冲刺最大时间"},
        {restTime, "冲刺后休息时间"},
        {castTime, "蓄力时间"},
        {warnBarShow, "索敌条是否显示"},
        {warnBarSpeed, "索敌条延伸速度"},
        {warnBarLength, "索敌条延伸长度"},
        {warnBarHeight, "索敌条延伸高度"},
        {disInterval, "间隔距离生成"},
        {hitInterval, "间隔时间受伤"},
        {hideTime, "渐隐时间"},
        {barrageId, "弹幕id"},
        {subBarrage, "是否有子弹幕"},
        {barrageFollow, "是否跟随"},
        {barrageRotate, "是否倾斜"},
        {barrageFly, "飞行时间"},
        {iconId, "弹幕IconId"},
        {icicle, "特殊子弹类型"},
        {icicleInterval, "冰柱间隔1"},
        {icicleInterval2, "冰柱间隔2"},
        {icicleCount, "冰柱数量"},
        {barrageSize, "弹幕直径"},
        {maxSize, "最大直径"},
        {interruptSkill, "打断其他技能"},
        {followMonster, "跟随怪物"},
        {jumpDownT, "跳跃落地时间"},
        {jumpLockT, "跳跃锁定时间"},
        {rebound, "弹幕反弹"},
        {scaleSpeed, "线性放大速度"},
        {maxScale, "最大尺寸"},
        {radius, "发射点半径"},
        {callMonsterId, "召唤怪物id"},
        {callMonsterCnt, "召唤怪物数量"},
        {callInterval, "召唤间隔"},
        {moveRatio, "移动倍率"},
        {reduceSpeed, "减速比例"},
        {reduceSpeedTime, "减速持续时间"},
        {followPlayer, "跟踪玩家"},
        {followTime, "启动跟踪时间"},
        {endFollowTime, "结束跟踪时间"},
        {angleSpeed, "角速度"},
        {flySpeed, "飞行速度"},
        {bigScale, "放大比例"},
        {addHpRatio, "加血比例"},
        {playAni, "播放动作"},
        {hitDestroy, "击中销毁"},
        {minTime, "最小时间"},
        {maxAngle, "最大角度"},
    };
    return labels;
}

// Holds the twelve numeric settings but not "name", which TriggerParam::Keys adds itself. Asking
// for the label of "name" therefore gives the placeholder text.
const Labels& TriggerLabels() {
    using namespace TriggerParam;
    static const Labels labels = {
        {stage, "阶段数"},
        {symbol, "开始结束标记"},
        {weight, "权重"},
        {rangeMin, "范围min"},
        {rangeMax, "范围max"},
        {hpMin, "血量min"},
        {hpMax, "血量max"},
        {loopCountMin, "循环次数min"},
        {loopCountMax, "循环次数max"},
        {durationMin, "持续时间min"},
        {durationMax, "持续时间max"},
        {maxActiveCnt, "最大执行次数"},
    };
    return labels;
}

// The views point at the key constants, which live as long as the program, so the returned list
// may outlive any map it is compared with.
std::vector<std::string_view> KeysOf(const Labels& labels) {
    std::vector<std::string_view> keys;
    for (const auto& [key, label] : labels) keys.push_back(key);
    return keys;
}

using detail::AnyOf;
using detail::RangeOf;

// These texts are the reasons that the range entries share, grouped by how the battle takes the
// value rather than by skill. An AnyOf entry carries only such a reason, whereas RangeOf also
// names a bound. Two skill keys have bounds: callMonsterCnt has just an upper one, and moveRatio
// runs from 0 to 100.
constexpr std::string_view aTime = "a time in seconds on the group's axis, which passes or never comes";
constexpr std::string_view aFlag = "a flag, tested against its threshold; any other value is off or on";
constexpr std::string_view aShare = "a share that any value scales by; 0 or less does nothing";
constexpr std::string_view aSize = "a size in world units; -1 is not set, and 0 or less shows nothing";
// Marks keys that are still known, so that files holding them stay valid in spelling, though
// changing their value does nothing in a fight.
constexpr std::string_view notRead = "not read in battle";
constexpr std::string_view anId = "an id, which the build follows to what it names";
constexpr std::string_view aSpan = "a span of seconds; 0 or less ends at once or acts in every frame";
constexpr std::string_view aSpeed = "a speed in world units or degrees a second; 0 stands still, below 0 turns back";

// Those that the first battle plays were tried there at 0, with the sign turned and at 1000 times their value.
constexpr FieldRange skillRanges[] = {
    AnyOf<float>(SkillParam::st, aTime),
    AnyOf<float>(SkillParam::et, aTime),
    AnyOf<float>(SkillParam::aniFixSpeed, notRead),
    AnyOf<float>(SkillParam::hitRate, "multiplies a hit; 0 or less hurts nothing"),
    AnyOf<float>(SkillParam::lifeTime, aSpan),
    AnyOf<float>(SkillParam::warnSize1, aSize),
    AnyOf<float>(SkillParam::warnSize2, aSize),
    AnyOf<float>(SkillParam::warnTime, aSpan),
    AnyOf<float>(SkillParam::speedRate, aShare),
    AnyOf<float>(SkillParam::colliderLv, "read, and changes nothing"),
    AnyOf<float>(SkillParam::rushSizeRate, "read, and changes nothing"),
    AnyOf<float>(SkillParam::rushTime, aSpan),
    AnyOf<float>(SkillParam::restTime, "read, and changes nothing"),
    AnyOf<float>(SkillParam::castTime, aSpan),
    AnyOf<float>(SkillParam::warnBarShow, aFlag),
    AnyOf<float>(SkillParam::warnBarSpeed, aSpeed),
    AnyOf<float>(SkillParam::warnBarLength, aSize),
    AnyOf<float>(SkillParam::warnBarHeight, aSize),
    AnyOf<float>(SkillParam::disInterval, "a distance in world units; 0 or less places at the monster"),
    AnyOf<float>(SkillParam::hitInterval, aSpan),
    AnyOf<float>(SkillParam::hideTime, aSpan),
    AnyOf<float>(SkillParam::barrageId, anId),
    AnyOf<float>(SkillParam::subBarrage, notRead),
    AnyOf<float>(SkillParam::barrageFollow, aFlag),
    AnyOf<float>(SkillParam::barrageRotate, aFlag),
    AnyOf<float>(SkillParam::barrageFly, aSpan),
    AnyOf<float>(SkillParam::iconId, anId),
    AnyOf<float>(SkillParam::icicle, "a kind of bullet; any other value is a plain one"),
    AnyOf<float>(SkillParam::icicleInterval, aSpan),
    AnyOf<float>(SkillParam::icicleInterval2, aSpan),
    AnyOf<float>(SkillParam::icicleCount, "a count of the skill's bullets, one made at a time"),
    AnyOf<float>(SkillParam::barrageSize, aSize),
    AnyOf<float>(SkillParam::maxSize, aSize),
    AnyOf<float>(SkillParam::interruptSkill, aFlag),
    AnyOf<float>(SkillParam::followMonster, aFlag),
    AnyOf<float>(SkillParam::jumpDownT, aSpan),
    AnyOf<float>(SkillParam::jumpLockT, aSpan),
    AnyOf<float>(SkillParam::rebound, aFlag),
    AnyOf<float>(SkillParam::scaleSpeed, aSpeed),
    AnyOf<float>(SkillParam::maxScale, aSize),
    AnyOf<float>(SkillParam::radius, aSize),
    AnyOf<float>(SkillParam::callMonsterId, anId),
    // 6000 helpers took a boss's battle 42 s of processor time and 101 MB.
    RangeOf<float>(SkillParam::callMonsterCnt, {},
                   Bound{mostMonstersMeasured, "the most monsters alive that a battle frame is measured for"}),
    AnyOf<float>(SkillParam::callInterval, aSpan),
    RangeOf<float>(SkillParam::moveRatio, Bound{0, "below it a monster walks away from the hero, and its wave stalls"},
                   Bound{100,
                         "the most tried; at 1000 a monster oversteps the hero in every frame, and its wave "
                         "stalls"}),
    AnyOf<float>(SkillParam::reduceSpeed, aShare),
    AnyOf<float>(SkillParam::reduceSpeedTime, aSpan),
    AnyOf<float>(SkillParam::followPlayer, aFlag),
    AnyOf<float>(SkillParam::followTime, aSpan),
    AnyOf<float>(SkillParam::endFollowTime, aSpan),
    AnyOf<float>(SkillParam::angleSpeed, aSpeed),
    AnyOf<float>(SkillParam::flySpeed, aSpeed),
    AnyOf<float>(SkillParam::bigScale, aShare),
    AnyOf<float>(SkillParam::addHpRatio, aShare),
    AnyOf<float>(SkillParam::playAni, aFlag),
    AnyOf<float>(SkillParam::hitDestroy, aFlag),
    AnyOf<float>(SkillParam::minTime, notRead),
    AnyOf<float>(SkillParam::maxAngle, notRead),
};

// Shared by the distance and life limits. Both ends default to -1, so a trigger that sets neither
// is open on both sides.
constexpr std::string_view aWindow = "an end of a window, which -1 leaves open; one that nothing meets never starts";

// Covers the twelve labelled keys and "name" as well, matching TriggerParam::Keys. No entry has a
// bound, since each odd value has a defined outcome, which its text tells.
constexpr FieldRange triggerRanges[] = {
    AnyOf<float>(TriggerParam::name, notRead),
    AnyOf<float>(TriggerParam::stage, "a stage that no group reaches is passed over"),
    AnyOf<float>(TriggerParam::symbol, "-1 or 0 is the next stage, 1 stage 0, 999 the death group; any other repeats"),
    AnyOf<float>(TriggerParam::weight, "0 or less is never picked"),
    AnyOf<float>(TriggerParam::rangeMin, aWindow),
    AnyOf<float>(TriggerParam::rangeMax, aWindow),
    AnyOf<float>(TriggerParam::hpMin, aWindow),
    AnyOf<float>(TriggerParam::hpMax, aWindow),
    AnyOf<float>(TriggerParam::loopCountMin, "0 or less runs the axis once"),
    AnyOf<float>(TriggerParam::loopCountMax, "0 or less runs the axis once"),
    AnyOf<float>(TriggerParam::durationMin, "0 or less keeps the group's own axis"),
    AnyOf<float>(TriggerParam::durationMax, "0 or less keeps the group's own axis"),
    AnyOf<float>(TriggerParam::maxActiveCnt, "0 or less sets no limit"),
};
}  // namespace

// A stored value wins whatever it is: "moveRatio" stored as 0 reads as 0, and only its absence
// gives 1. Ranges are not consulted either, so a stored 1000 comes back as 1000.
float ParamMap::Value(std::string_view key) const {
    const float* value = Find(key);
    return value ? *value : DefaultValue(key);
}

// Defaults are truncated too, so a missing "castTime" of 0.2 reads as 0. Use Value for keys that
// hold fractions.
int ParamMap::Int(std::string_view key) const {
    return ToInt(Value(key));
}

// Skips the defaults on purpose of its contract: a missing "moveRatio" fails here although Value
// would give 1. Fail does not return, which keeps the null pointer from being read below.
float ParamMap::At(std::string_view key) const {
    const float* value = Find(key);
    if (!value) Fail("missing parameter \"{}\"", key);
    return *value;
}

// An unknown key is no error; it gets a placeholder text meaning that no name is set. The key must
// be the stored spelling.
std::string_view SkillParam::GetName(std::string_view key) {
    return SkillLabels().Get(key, "未设置技能属性名");
}

std::vector<std::string_view> SkillParam::Keys() {
    return KeysOf(SkillLabels());
}

// The span looks into a constant array of static lifetime, so callers may keep it.
std::span<const FieldRange> SkillParam::Ranges() {
    return skillRanges;
}

std::string_view TriggerParam::GetName(std::string_view key) {
    return TriggerLabels().Get(key, "未设置出发器属性名");
}

std::vector<std::string_view> TriggerParam::Keys() {
    // Puts "name" first by hand, because the label table lacks it.
    std::vector<std::string_view> keys{name};
    for (const std::string_view key : KeysOf(TriggerLabels())) keys.push_back(key);
    return keys;
}

std::span<const FieldRange> TriggerParam::Ranges() {
    return triggerRanges;
}

// Doubles as the fallback table for missing trigger keys, so changing a number here also changes
// how existing files that omit the key are played. It has no "name", hence At("name") fails on it.
const ParamMap& TriggerParam::Defaults() {
    // The lambda fills the map once, on the first call, and later calls share the same constant
    // object. To vary a trigger, copy it first.
    static const ParamMap defaults = [] {
        const std::pair<std::string_view, float> values[] = {
            {stage, 0},  {symbol, 0},       {weight, 1},       {rangeMin, -1},    {rangeMax, -1},    {hpMin, -1},
            {hpMax, -1}, {loopCountMin, 1}, {loopCountMax, 1}, {durationMin, -1}, {durationMax, -1}, {maxActiveCnt, -1},
        };
        ParamMap map;
        for (const auto& [key, value] : values) map.Set(key, value);
        return map;
    }();
    return defaults;
}

}  // namespace horde
