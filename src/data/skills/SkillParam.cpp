#include "data/skills/SkillParam.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace horde {
namespace {

using Labels = OrderedMap<std::string_view, std::string_view>;

float DefaultValue(std::string_view key) {
    using namespace SkillParam;
    static const OrderedMap<std::string_view, float> skillDefaults = {
        {moveRatio, 1}, {iconId, 1}, {barrageSize, 1}, {castTime, 0.2f}, {reduceSpeed, 0.5f},
    };
    const float* value = skillDefaults.Find(key);
    return value ? *value : TriggerParam::Defaults().Get(key);
}

}  // namespace

float ParamMap::Value(std::string_view key) const {
    const float* value = Find(key);
    return value ? *value : DefaultValue(key);
}

int ParamMap::Int(std::string_view key) const {
    return ToInt(Value(key));
}

float ParamMap::At(std::string_view key) const {
    const float* value = Find(key);
    if (!value) Fail("missing parameter \"{}\"", key);
    return *value;
}

std::string_view SkillParam::GetName(std::string_view key) {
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
    return labels.Get(key, "未设置技能属性名");
}

std::string_view TriggerParam::GetName(std::string_view key) {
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
    return labels.Get(key, "未设置出发器属性名");
}

const ParamMap& TriggerParam::Defaults() {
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
