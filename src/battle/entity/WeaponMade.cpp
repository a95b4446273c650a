/*
 * Finds the rows behind a projectile or damage area and reads its weapon's values. TakeWeapon has
 * to run first: without a weapon the getters fail, and without a bullet row Slant and Stretched
 * do. The values are not stored here, so a change to the weapon shows at the next read.
 */
#include "battle/entity/WeaponMade.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "framework/GameConfig.h"
#include "weapons/PlayerSkill.h"

namespace horde {

void WeaponMade::TakeWeapon(const SetupArgs& o) {
    const EntityManager& entities = GameContext::Entity();
    cfg = entities.GetBulletCfgById(o.Get<int>(0));
    const HeroSkillConfigData& row = Require(entities.GetSkillCfgById(o.Get<int>(1)), "weapon row");
    // A super weapon's row names itself. Say row 12 has superSkill 12 and commonSkill 3: damage
    // goes to 3. Row 3 with superSkill 12 is a base weapon and stays 3.
    bSuper = row.superSkill == row.skillID;
    commonSkillID = bSuper ? row.commonSkill : row.skillID;
    const HeroSkillConfigData& base = Require(entities.GetSkillCfgById(commonSkillID), "base weapon row");
    commonCfg = bSuper ? entities.GetBulletCfgById(base.skillBulletId) : nullptr;
    skill = o.Get<std::shared_ptr<PlayerSkill>>(2);
}

const PlayerSkill& WeaponMade::Weapon() const {
    return Require(skill.get(), "weapon of a projectile or damage area");
}

float WeaponMade::Slant() const {
    return Require(cfg, "bullet row").incline ? Entity::slant : 0;
}

Vector3 WeaponMade::Stretched(Vector3 offset) const {
    // Only the height changes: (3, 1) becomes about (3, 1.41).
    if (Require(cfg, "bullet row").incline) offset.y *= GameConfig::Sqrt2;
    return offset;
}

float WeaponMade::Magnification() const {
    return Weapon().Magnification;
}

float WeaponMade::AttackRange() const {
    return Weapon().AttackRange;
}

float WeaponMade::FlySpeed() const {
    return Weapon().FlySpeed;
}

float WeaponMade::FlyTime() const {
    return Weapon().LifeTime;
}

float WeaponMade::ExplosionRange() const {
    return Weapon().BombRange;
}

}  // namespace horde
