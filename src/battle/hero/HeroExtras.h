/// The extra attributes that talents and equipment skills give the hero, and that weapons and hit rules read.
/// `ExAttack()` reads one and `SetExAttack(value)` writes it, with a line in the log. A base of Player and of nothing
/// else.
#pragma once

#include <string_view>

#include "battle/entity/EffectRecords.h"

namespace horde {

struct ExtraValues {
    float exAttack = 0;      // share added to all damage
    float exBaseAttack = 0;  // share added to the attack itself
    float exRecover = 0;     // share added to life steal and level-up heals
    float exFoodRecover = 0;
    float exSpeed = 0;
    float exDefense = 0;  // share taken off every hit
    float bulletHurtDefense = 0;
    float collisionHurtDefense = 0;
    float exLife = 0;
    float exBulletRange = 0;
    float exBulletLifeTime = 0;
    float exCDReduce = 0;
    int exPistol = 0;       // more shots in a burst
    int exKnife = 0;        // more slashes in a burst
    bool knifeAir = false;  // each slash sends a sword wave
    int exDagger = 0;
    int exDaggerThrough = 0;
    float exShotGunFirstAttack = 0;
    float exShotGunLifeTime = 0;
    BloodEffect exWolfBloodEffect;
    BloodEffect exStrikeBloodEffect;
    float exWolfRebel = 0;   // share added to the stick's knock-back
    bool exHitBack = false;  // the lightsaber throws whirlwinds
    float exHitBackAttack = 0;
    bool exBulletStorm = false;  // a reduced bullet hit raises a storm
    ImPulse exImpulse;           // released by a hit
    ImPulse exRecoverImpulse;    // released by a heal
    Radia exRadia;               // a ring that follows the hero; read only at set-up
    float exEnemyHurt = 0;       // damage share, times the share of life that the monster has left
    float exFullLifeEnemyHurt = 0;
    float exImpulseHurt = 0;
    int exShield = 0;         // hits still to be absorbed
    bool exFreeHurt = false;  // immune
    Radia exFixedRadiaWhenKill;
    float exRadiaSize = 0;
    Boom exBoom;           // a blast where a monster dies
    float exFastKill = 0;  // chance of an instant kill
    float exEliteAttack = 0;
    float exBaseSpeed = 0;
    float exBulletSpeed = 0;
    ImPulse exRulerImpulse;  // released by the next hit, once
    float exKuwuAttack = 0;  // share added to the dagger's damage
    float exRadiaDamage = 0;
};

class HeroExtras {
public:
    // clang-format off
#define HORDE_EXTRA(Type, Name, field, label) \
    Type Name() const { return ex.field; }    \
    void Set##Name(Type value) { Report(label, ex.field = value); }

    HORDE_EXTRA(float, ExAttack, exAttack, "额外攻击")
    HORDE_EXTRA(float, ExBaseAttack, exBaseAttack, "额外基础伤害")
    HORDE_EXTRA(float, ExRecover, exRecover, "额外恢复效果")
    HORDE_EXTRA(float, ExFoodRecover, exFoodRecover, "额外食物恢复效果")
    HORDE_EXTRA(float, ExDefense, exDefense, "额外减伤")
    HORDE_EXTRA(float, ExBulletHurtDefense, bulletHurtDefense, "额外子弹减伤")
    HORDE_EXTRA(float, ExCollisionHurtDefense, collisionHurtDefense, "额外碰撞减伤")
    HORDE_EXTRA(float, ExBulletRange, exBulletRange, "额外子弹范围")
    HORDE_EXTRA(float, ExBulletLifeTime, exBulletLifeTime, "额外子弹持续时间")
    HORDE_EXTRA(int, ExPistol, exPistol, "额外手枪子弹")
    HORDE_EXTRA(int, ExKnife, exKnife, "额外镰刀")
    HORDE_EXTRA(bool, KnifeAir, knifeAir, "额外剑气")
    HORDE_EXTRA(int, ExDagger, exDagger, "额外匕首")
    HORDE_EXTRA(int, ExDaggerThrough, exDaggerThrough, "额外匕首穿透")
    HORDE_EXTRA(float, ExShotGunFirstAttack, exShotGunFirstAttack, "额外散弹枪首次伤害")
    HORDE_EXTRA(float, ExShotGunLifeTime, exShotGunLifeTime, "额外散弹枪子弹持续时间")
    HORDE_EXTRA(BloodEffect, ExWolfBloodEffect, exWolfBloodEffect, "额外狼牙棒流血效果")
    HORDE_EXTRA(BloodEffect, ExStrikeBloodEffect, exStrikeBloodEffect, "额外暴击流血")
    HORDE_EXTRA(float, ExWolfRebel, exWolfRebel, "额外狼牙棒击退")
    HORDE_EXTRA(bool, ExHitBack, exHitBack, "额外回旋斩")
    HORDE_EXTRA(float, ExHitBackAttack, exHitBackAttack, "额外回旋斩攻击")
    HORDE_EXTRA(bool, ExBulletStorm, exBulletStorm, "额外子弹爆炸")
    HORDE_EXTRA(ImPulse, ExImpulse, exImpulse, "额外受击释放脉冲")
    HORDE_EXTRA(ImPulse, ExRecoverImpulse, exRecoverImpulse, "额外恢复性冲击波")
    HORDE_EXTRA(Radia, ExRadia, exRadia, "额外初始辐射圈")
    HORDE_EXTRA(float, ExEnemyHurt, exEnemyHurt, "额外敌人伤害")
    HORDE_EXTRA(float, ExFullLifeEnemyHurt, exFullLifeEnemyHurt, "额外满血敌人伤害")
    HORDE_EXTRA(float, ExImpulseHurt, exImpulseHurt, "额外冲击波伤害")
    HORDE_EXTRA(bool, ExFreeHurt, exFreeHurt, "额外免伤")
    HORDE_EXTRA(Radia, ExFixedRadiaWhenKill, exFixedRadiaWhenKill, "额外固定辐射圈")
    HORDE_EXTRA(float, ExRadiaSize, exRadiaSize, "额外辐射圈尺寸")
    HORDE_EXTRA(Boom, ExBoom, exBoom, "额外爆炸==")
    HORDE_EXTRA(float, ExFastKill, exFastKill, "额外一击必杀")
    HORDE_EXTRA(float, ExEliteAttack, exEliteAttack, "额外精英伤害")
    HORDE_EXTRA(float, ExBulletSpeed, exBulletSpeed, "额外子弹速度")
    HORDE_EXTRA(float, ExKuwuAttack, exKuwuAttack, "额外苦无伤害")
    HORDE_EXTRA(float, EXRadiaDamage, exRadiaDamage, "额外辐射圈伤害")
#undef HORDE_EXTRA
    // clang-format on

    // Writing one of these has further effects, so their setters are Player's.
    float ExSpeed() const {
        return ex.exSpeed;
    }
    float ExLife() const {
        return ex.exLife;
    }
    float ExCDReduce() const {
        return ex.exCDReduce;
    }
    int ExShield() const {
        return ex.exShield;
    }
    float ExBaseSpeed() const {
        return ex.exBaseSpeed;
    }
    ImPulse ExRulerImpulse() const {
        return ex.exRulerImpulse;
    }

    /// Extra chance of a critical hit.
    float CriticalStrike() const {
        return exCritialStrike;
    }
    void SetCriticalStrike(float value) {
        Report("额外暴击概率", exCritialStrike = value);
    }

    // Talents
    /// Seconds of protection after a last stand.
    float AttInvincibleTime() const {
        return attInvincibleTime;
    }
    void SetAttInvincibleTime(float value) {
        attInvincibleTime = value;
    }
    /// The share of full life that a level-up restores.
    float AttLvRecoveryHP() const {
        return attLvRecoveryHP;
    }
    void SetAttLvRecoveryHP(float value) {
        attLvRecoveryHP = value;
    }
    float AttRecoveryHP() const {
        return attRecoveryHP;
    }
    void SetAttRecoveryHP(float value) {
        attRecoveryHP = value;
    }
    /// Life added to each heal from food.
    float AttAddHp() const {
        return attAddHp;
    }
    void SetAttAddHp(float value) {
        attAddHp = value;
    }
    /// Extra chance of a holy hit.
    float AttHolyAttack() const {
        return attHolyAttack;
    }
    void SetAttHolyAttack(float value) {
        attHolyAttack = value;
    }

protected:
    ~HeroExtras() = default;

    static void Report(std::string_view label, float value);
    static void Report(std::string_view label, int value);
    static void Report(std::string_view label, bool value);
    static void Report(std::string_view label, const BloodEffect& value);
    static void Report(std::string_view label, const ImPulse& value);
    static void Report(std::string_view label, const Radia& value);
    static void Report(std::string_view label, const Boom& value);

    ExtraValues ex;

private:
    float exCritialStrike = 0;
    float attInvincibleTime = 0;
    float attLvRecoveryHP = 0;
    float attRecoveryHP = 0;
    float attAddHp = 0;
    float attHolyAttack = 0;
};

}  // namespace horde
