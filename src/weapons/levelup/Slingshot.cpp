/*
 * Shoots pellets that aim once, then change course at monsters and walls. The weapon's ignoreList
 * passes through InitData, so that pellets sharing it spread over different monsters. A hit leads
 * to Rebound, which picks a new random course, and a wall to TouchWall, which counts down hitCnt.
 * The super overrides both to turn its node along the new course, and splits in Rebound.
 */
#include "weapons/levelup/Slingshot.h"

#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float angleSpeed = 300;  // degrees of spin in a second
constexpr float lookAhead = 3;
constexpr int pelletsInSplit = 2;

// How far a rebound turns from straight back, in degrees.
constexpr float minDeflection = 20;
constexpr float maxDeflection = 60;

}  // namespace

HORDE_WEAPON(HeroSkill::Slingshot, SlingshotSkill);
HORDE_WEAPON(HeroSkill::SuperSlingshot, SuperSlingshotSkill);
HORDE_COMPONENT(SlingshotBullet);
HORDE_COMPONENT(SuperSlingshotBullet);

void SlingshotSkill::Shoot() {
    Create<SlingshotBullet>("SlingshotBullet", Hero().Position()).InitData(ignoreList);
}

void SuperSlingshotSkill::Shoot() {
    Create<SuperSlingshotBullet>("SuperSlingshotBullet", Hero().Position()).InitData(ignoreList, true);
}

// The pellet

void SlingshotBullet::InitData(std::vector<int>& myList) {
    const Entity* target =
        cfg->findCloest ? FindCloestInRange(AttackRange(), myList) : GetAttackRangeEntity(AttackRange(), myList);
    if (target) myList.push_back(target->EntityId);
    // Shoot takes a point, not a direction. With no unlisted monster in range the pellet leaves at
    // random.
    Shoot(target ? target->Position() : _position + RandomShootDir());

    hitCnt = WrappingAdd(skill->SpringbackCnt, GameSkillConfig::SlingshotSpringbackCnt);
    BAutoDestroy = true;  // even when the row pierces without end
    curAngle = 0;
    Extension::LocalRotationZ(*root, curAngle);
    PlayAnimation(Ani, "dangong_1_towei");
    PlayTwang(true);
}

void SlingshotBullet::Logic(float delta) {
    BouncingBullet::Logic(delta);
    curAngle += angleSpeed * delta;
    Extension::LocalRotationZ(*root, curAngle);
}

void SlingshotBullet::TouchWall() {
    PlayTwang(false);
    // With 3 left and no hits between, the third contact destroys the pellet.
    if (--hitCnt <= 0) Destroy();
}

void SlingshotBullet::Rebound() {
    ignoreHitList.clear();
    const float deflection = Random::Range(minDeflection, maxDeflection);
    // A pellet flying at 0 degrees with a deflection of 30 leaves at 210 or 150. The least
    // deflection keeps it from going straight back along its path.
    direction = Rotated(-direction, Random::Range(0.0f, 1.0f) > 0.5f ? deflection : -deflection);
    PlayTwang(false);
}

void SlingshotBullet::PlayTwang(bool bInterval) const {
    PlayWeaponSound(bSuper ? ESoundConfig::sfx_S0141 : ESoundConfig::sfx_S014, bInterval);
}

// The splitting pellet

void SuperSlingshotBullet::InitData(std::vector<int>& myList, bool bSplitting) {
    SlingshotBullet::InitData(myList);
    // The pellets of a split get 0 and so never split themselves, which keeps their number from
    // growing without end.
    splittingCnt = bSplitting ? GameSkillConfig::SplittingCnt : 0;
    PlayAnimation(Ani, "dangong_2");
}

void SuperSlingshotBullet::Rebound() {
    // Must come before the base call, which clears ignoreHitList. Otherwise the new pellets could
    // aim at the monster just hit.
    ignoreList = ignoreHitList;
    SlingshotBullet::Rebound();
    if (splittingCnt > 0) Split();
    SetLookAt();
}

void SuperSlingshotBullet::Split() {
    --splittingCnt;
    for (int i = 0; i < pelletsInSplit; ++i) {
        // Each new pellet adds its target to ignoreList, so the second aims elsewhere. Each starts
        // with a full hitCnt of its own.
        skill->Create<SuperSlingshotBullet>("SuperSlingshotBullet", _position).InitData(ignoreList, false);
    }
}

void SuperSlingshotBullet::TouchWall() {
    SlingshotBullet::TouchWall();
    SetLookAt();
}

// Turns the whole node, while the spin in Logic turns only root.
void SuperSlingshotBullet::SetLookAt() {
    Extension::LocalRotationZ(GetNode(), GetAngle(_position + lookAhead * direction));
}

}  // namespace horde
