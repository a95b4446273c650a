/*
 * Shoots arrows that fly on after a hit and are used up by walls alone, with bSuper choosing the
 * prefab, the number of contacts, the clip and the sounds of the shot.
 */
#include "weapons/levelup/WoodenBow.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {

HORDE_WEAPON(HeroSkill::WoodenBow, WoodenBowSkill);
HORDE_WEAPON(HeroSkill::BowWind, BowWindSkill);
HORDE_COMPONENT(WoodenBowBullet);
HORDE_COMPONENT(BowWindBullet);

void WoodenBowSkill::Shoot() {
    Create<WoodenBowBullet>(bSuper ? "BowWindBullet" : "WoodenBowBullet", Hero().Position()).InitData();
}

void WoodenBowBullet::InitData() {
    BAutoDestroy = false;
    springbackCnt = bSuper ? GameSkillConfig::BowWindSpringbackCnt : GameSkillConfig::WoodenBowSpringbackCnt;
    Shoot(LeadOrScatterAim(*this));
    PlayAnimation(Ani, bSuper ? "jianshi_2" : "jianshi_1");
    PlayWeaponSound(bSuper ? ESoundConfig::Skill_wuduzhen1 : ESoundConfig::Skill_wuduzhen);
}

void WoodenBowBullet::TouchWall() {
    // Turns the picture to the arrow's direction at each contact.
    SetSqrt2Angle(direction);
    // The contact that brings the count to 0 destroys the arrow, so a count of 3 gives two
    // bounces.
    if (--springbackCnt <= 0) Destroy();
}

void WoodenBowBullet::OnCollisionEnemy(Entity&) {
    PlayWeaponSound(ESoundConfig::fx_dead6);
}

}  // namespace horde
