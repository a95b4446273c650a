/*
 * Fires waves in a cone whose width depends on the number of waves in a burst. Both weapons share
 * Shoot, where bSuper picks the prefab, and one InitData that aims the wave and picks its clip and
 * sound.
 */
#include "weapons/levelup/ShockWave.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {

HORDE_WEAPON(HeroSkill::ShockWave, ShockWaveSkill);
HORDE_WEAPON(HeroSkill::LightWave, LightWaveSkill);
HORDE_COMPONENT(ShockWaveBullet);
HORDE_COMPONENT(LightWaveBullet);

void ShockWaveSkill::Shoot() {
    Create<ShockWaveBullet>(bSuper ? "LightWaveBullet" : "ShockWaveBullet", Hero().Position()).InitData(attackDir);
}

void LightWaveSkill::InitData(int id) {
    ShockWaveSkill::InitData(id);
    _lvBulletSize += GameSkillConfig::LightWaveSizeRate;
}

// attackDir is the weapon's own, taken by reference, so what the aim writes there is still there
// for the next wave.
void ShockWaveBullet::InitData(Vector3& attackDir) {
    BAutoDestroy = false;
    Shoot(LeadOrConeAim(*this, attackDir, HalfCone()));
    PlayAnimation(Ani, bSuper ? "chongjibo" : "chongjibo_vfx_2");
    PlayWeaponSound(bSuper ? ESoundConfig::Jiqirenjiguang1 : ESoundConfig::Jiqirenjiguang);
}

// Measured from the middle to one side. With an angle of 30, a rate of 2 and 5 waves it is 15 + 10
// = 25, so each further wave widens the whole cone by twice the rate.
float ShockWaveBullet::HalfCone() const {
    using namespace GameSkillConfig;
    const auto waves = static_cast<float>(skill->MaxAttackCnt);
    return bSuper ? LightWaveRandomAngle / 2 + LightWaveRandomRate * waves
                  : ShockWaveRandomAngle / 2 + ShockWaveRandomRate * waves;
}

}  // namespace horde
