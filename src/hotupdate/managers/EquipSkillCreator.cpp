/*
 * Turns a row of the equipment skill table into an object that changes how the hero fights. Make
 * picks the class by the row's effect, and Create binds the row to it. Classes with parameters
 * copy them into fields in ReadParams, and OnInit uses those fields to set the hero's extras and
 * timers, so the parameters have to be read first. Bullets names the bullet ids that belong to a
 * skill.
 */
#include "hotupdate/managers/EquipSkillCreator.h"

#include "battle/hero/Player.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "framework/Debug.h"
#include "weapons/equipment/EquipBullet.h"
#include "weapons/equipment/EquipSkill.h"

namespace horde {
namespace {

/// Parameters: the share taken off a bullet's hit, and the seconds between two storms.
class StormSkill final : public EquipSkill {
    void ReadParams() override {
        defense = Param(0);
        interval = Param(1);
    }
    void OnInit() override {
        // Added to what the hero already has, so another source of the same reduction is kept: 0.1
        // before and a parameter of 0.2 make 0.3.
        Master().SetExBulletHurtDefense(Master().ExBulletHurtDefense() + defense);
        Master().SetExBulletStorm(true);
        Master().cds[SkillTimer::Storm] = interval;
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Storm}; }

    float defense = 0;
    float interval = 0;
};

/// Parameters: extra knock-back, extra size, and the seconds between two pulses.
class PulseSkill final : public EquipSkill {
    void ReadParams() override {
        knock = Param(0);
        range = Param(1);
        interval = Param(2);
    }
    void OnInit() override {
        Master().SetExImpulse({.has = true, .knock = knock, .range = range});
        Master().cds[SkillTimer::Impulse] = interval;
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Impulse}; }

    float knock = 0;
    float range = 0;
    float interval = 0;
};

// Reads no parameters and sets no timer: OnInit switches the effect on, and nothing here has to be
// counted down.
class RadiationSkill final : public EquipSkill {
    void OnInit() override { Master().SetExRadia({.has = true, .follow = true}); }
    std::vector<int> Bullets() const override { return {EquipBulletId::Radia}; }
};

/// Parameters: the share added to a blast's damage, and the seconds between two blasts.
class BlastSkill final : public EquipSkill {
    void ReadParams() override {
        damage = Param(0);
        interval = Param(1);
    }
    void OnInit() override {
        Master().SetExBoom({.has = true, .damage = damage});
        Master().cds[SkillTimer::Boom] = interval;
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Boom}; }

    float damage = 0;
    float interval = 0;
};

/// Parameters: the distance between two patches, and the factor and the seconds of their slow.
class FireTrailSkill final : public EquipSkill {
    void ReadParams() override {
        stretch = Param(0);
        patch = {.slow = Param(1), .has = true, .duration = Param(2)};
    }
    void OnInit() override {
        Master().SetExFire(true);
        // The callback holds a bare pointer to this skill, so the skill has to live for as long as
        // the callback may be called.
        Master().RequestTick([this](float dt) { Tick(dt); });
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Fire}; }

    void Tick(float) override {
        walked += Master().moveThisFrame;
        if (walked < stretch) return;
        // The count starts again from zero and the overshoot is dropped. With a stretch of 2 and
        // steps of 0.75, the third step reaches 2.25 and leaves a patch, and the next patch comes
        // after another three steps.
        walked = 0;
        Master().ThrowFire(patch);
    }

    float stretch = 0;
    Fire patch;
    float walked = 0;
};

}  // namespace

std::unique_ptr<EquipSkill> EquipSkillCreator::Make(const EquipSkillConfigData& skill) {
    switch (skill.effect) {
        case EffectType::Storm: return std::make_unique<StormSkill>();
        case EffectType::KnockBackPulse: return std::make_unique<PulseSkill>();
        case EffectType::RadiationRingAround: return std::make_unique<RadiationSkill>();
        case EffectType::KillExplodes: return std::make_unique<BlastSkill>();
        case EffectType::LeaveFire: return std::make_unique<FireTrailSkill>();
        default: return nullptr;
    }
}

std::unique_ptr<EquipSkill> EquipSkillCreator::Create(const EquipSkillConfigData& skill) {
    std::unique_ptr<EquipSkill> made = Make(skill);
    if (!made) {
        Debug::LogWarning("Equipment skill {} has the unknown effect {}", skill.iD, EnumValue(skill.effect));
        // The plain base class stands in, so callers of Create need no null check, unlike those of
        // Make.
        made = std::make_unique<EquipSkill>();
    }
    made->Bind(skill);
    return made;
}

}  // namespace horde
