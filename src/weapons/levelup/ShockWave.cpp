#include "weapons/levelup/ShockWave.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {

HORDE_WEAPON(HeroSkill::ShockWave, ShockWaveSkill);
HORDE_WEAPON(HeroSkill::LightWave, LightWaveSkill);
HORDE_COMPONENT(ShockWaveBullet);
HORDE_COMPONENT(LightWaveBullet);

void ShockWaveSkill::Shoot() {
    Create<ShockWaveBullet>("ShockWaveBullet", Hero().Position()).InitData(attackDir);
}

void LightWaveSkill::ComputeProper() {
    InitData(skillId);
    _lvBulletSize += GameSkillConfig::LightWaveSizeRate;
    ComputeProperComplete();
}

void LightWaveSkill::Shoot() {
    Create<LightWaveBullet>("LightWaveBullet", Hero().Position()).InitData(attackDir);
}

void ShockWaveBullet::InitData(Vector3& attackDir) {
    BAutoDestroy = false;
    Shoot(TargetInBurst(*this, attackDir, HalfCone()));
    PlayAnimation(Ani, "chongjibo_vfx_2");
    PlayWeaponSound(bSuper ? ESoundConfig::Jiqirenjiguang1 : ESoundConfig::Jiqirenjiguang);
}

float ShockWaveBullet::HalfCone() const {
    using namespace GameSkillConfig;
    const auto waves = static_cast<float>(skill->MaxAttackCnt);
    return bSuper ? LightWaveRandomAngle / 2 + LightWaveRandomRate * waves
                  : ShockWaveRandomAngle / 2 + ShockWaveRandomRate * waves;
}

void LightWaveBullet::InitData(Vector3& attackDir) {
    ShockWaveBullet::InitData(attackDir);
    PlayAnimation(Ani, "chongjibo");
}

}  // namespace horde
