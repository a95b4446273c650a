/*
 * Takes its strength from the weapon that made it and turns each touch into damage. InitProp has
 * to run first, as it fills the weapon, the ratio and the bonuses that OnTrigger reads. No list of
 * hit monsters is kept here, so each further call of OnTrigger hits again.
 */
#include "battle/entity/PlayerTrigger.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/records/LevelData.h"
#include "framework/Util.h"
#include "weapons/PlayerSkill.h"

namespace horde {

void PlayerTrigger::InitProp(const SetupArgs& o) {
    // Has to come first: Magnification reads the weapon that this stores, and the scales below
    // need `cfg`.
    TakeWeapon(o);
    attackRatio = Magnification();
    Util::InitBulletOrPlayerTrigger(_attack, bonuses);

    // The row's first size is that of the unscaled picture: a BulletSize of 3 over a size of 1.5
    // gives a scale of 2.
    if (cfg && root) root->SetLocalScale(skill->BulletSize / cfg->size.at(0));
    if (cfg && testTr) testTr->SetLocalScale(cfg->size.at(0) * 2);
    if (testTr) testTr->SetActive(ShowsOutlines());
}

void PlayerTrigger::OnTrigger(Entity& other) {
    Enemy& monster = Require(other.AsEnemy(), "monster: a damage area hits nothing else");
    const int64_t damage = ToInt64(Util::FullAttack(Attack(), bonuses, monster, attackRatio, 0));
    const int64_t dealt = monster.Hit(damage, static_cast<float>(BaseAttack()), 0, false, Damage::Normal);
    Saved<LevelData>().AddHurtCount(commonSkillID, dealt);
}

float PlayerTrigger::GetAngle(Vector3 pos) const {
    return Util::GetAngle(pos, GetNode().Position());
}

void PlayerTrigger::SetAngle(Vector3 targetPos) {
    GetNode().SetLocalEuler({Slant(), 0, GetAngle(targetPos)});
}

int PlayerTrigger::BaseAttack() const {
    // Reads the hero's attack at the moment of the call and rounds up: 1.2 * 11 = 13.2 gives 14.
    return CeilToInt(Magnification() * GameContext::Entity().Hero().Attack());
}

}  // namespace horde
