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
    void OnInit() override {
        Master().SetExBulletHurtDefense(Master().ExBulletHurtDefense() + _skill->param.at(0));
        Master().SetExBulletStorm(true);
        Master().cds[SkillTimer::Storm] = _skill->param.at(1);
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Storm}; }
};

/// Parameters: extra knock-back, extra size, and the seconds between two pulses.
class PulseSkill final : public EquipSkill {
    void OnInit() override {
        Master().SetExImpulse({.has = true, .knock = _skill->param.at(0), .range = _skill->param.at(1)});
        Master().cds[SkillTimer::Impulse] = _skill->param.at(2);
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Impulse}; }
};

class RadiationSkill final : public EquipSkill {
    void OnInit() override { Master().SetExRadia({.has = true, .follow = true}); }
    std::vector<int> Bullets() const override { return {EquipBulletId::Radia}; }
};

/// Parameters: the share added to a blast's damage, and the seconds between two blasts.
class BlastSkill final : public EquipSkill {
    void OnInit() override {
        Master().SetExBoom({.has = true, .damage = _skill->param.at(0)});
        Master().cds[SkillTimer::Boom] = _skill->param.at(1);
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Boom}; }
};

/// Parameters: the distance between two patches, and the factor and the seconds of their slow.
class FireTrailSkill final : public EquipSkill {
    void OnInit() override {
        Master().SetExFire(true);
        Master().RequestTick([this](float dt) { Tick(dt); });
    }
    std::vector<int> Bullets() const override { return {EquipBulletId::Fire}; }

    void Tick(float) override {
        walked += Master().moveThisFrame;
        if (walked < _skill->param.at(0)) return;
        walked = 0;
        Master().ThrowFire({.slow = _skill->param.at(1), .has = true, .duration = _skill->param.at(2)});
    }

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
        made = std::make_unique<EquipSkill>();
    }
    made->Bind(skill);
    return made;
}

}  // namespace horde
