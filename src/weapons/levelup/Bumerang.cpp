/*
 * Throws boomerangs and runs their flight in three phases, which Logic tells apart by bBack and
 * the two timers: out, hanging, and back. The plain weapon aims each throw by itself. The super
 * aims only the first of a ring; the later ones turn that direction by their number and leave from
 * the same point. The after-images are separate entities that just fade and go.
 */
#include "weapons/levelup/Bumerang.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float ghostSeconds = 0.2f;
constexpr float ghostAlpha = 0.5f;
constexpr float ghostBrightness = 0.8f;

}  // namespace

HORDE_WEAPON(HeroSkill::Bumerang, BumerangSkill);
HORDE_WEAPON(HeroSkill::SuperBumerang, SuperBumerangSkill);
HORDE_COMPONENT(BumerangBullet);
HORDE_COMPONENT(SuperBumerangBullet);
HORDE_COMPONENT(BumerangGhost);

void BumerangSkill::Shoot() {
    auto& boomerang = Create<BumerangBullet>("BumerangBullet", Hero().Position());
    boomerang.Throw(LeadOrScatterAim(boomerang));
}

void SuperBumerangSkill::InitData(int id) {
    // Runs first, so that the super's values replace or add to what the base sets.
    PlayerSkill::InitData(id);
    AttackSpeed = GameSkillConfig::SuperBumerangAttackSpeed;
    AddShots(GameSkillConfig::SuperBumerangBulletCnt);
    _lvBulletSize += GameSkillConfig::SuperBumerangSizeRate;
    _lvCD += GameSkillConfig::SuperBumerangCDRate;
}

void SuperBumerangSkill::Shoot() {
    // The first throw fixes the start for the whole ring, so the hero's later steps don't pull it
    // apart. attackDir goes by reference, and that throw fills it in.
    if (curCnt == 0) shootPos = Hero().Position();
    Create<SuperBumerangBullet>("SuperBumerangBullet", shootPos).InitData(attackDir, curCnt++);
}

void BumerangBullet::InitProp(const SetupArgs& o) {
    Bullet::InitProp(o);
    BAutoDestroy = false;
    flyTime = stayTime = 0;
    bBack = false;
}

void BumerangBullet::InitLifeTime(const PlayerSkill& weapon) {
    // The flight time counts twice, for the way out and the way back, with the hang between them.
    SetLifeTime(weapon.LifeTime + 2 * GameSkillConfig::BumerangFlyTime + GameSkillConfig::BumerangStaryTime);
}

void BumerangBullet::Throw(Vector3 targetPos) {
    Shoot(targetPos);
    PlayAnimation(Ani, bSuper ? "huixuanbiao2" : "huixuanbiao1");
    PlayWeaponSound(bSuper ? ESoundConfig::Tuoluofeichu : ESoundConfig::Huixuanbiao);
}

void SuperBumerangBullet::InitData(Vector3& dir, int cnt) {
    // A zero direction marks a ring not yet aimed. Throw takes a point, not a direction, hence the
    // position plus one unit along it.
    if (dir == Vector3()) {
        dir = Normalized(LeadAim(*this) - _position);
        Throw(_position + dir);
    } else {
        Throw(_position + Rotated(dir, RingAngle(cnt, skill->MaxAttackCnt)));
    }
}

void BumerangBullet::Logic(float delta) {
    if (!bBack) {
        flyTime += delta;
        if (flyTime < GameSkillConfig::BumerangFlyTime) return Bullet::Logic(delta);
        TurnBack();
    }
    // While it hangs, Bullet::Logic is left out. The frame that turns it back falls through to
    // here and already counts towards the hang.
    if (stayTime < GameSkillConfig::BumerangStaryTime) {
        stayTime += delta;
        return;
    }
    // The gain depends on the frame rate: 60 frames in a second add twice as much as 30.
    _speed += GameSkillConfig::BumerangAddSpeed;  // in each frame, however long
    Bullet::Logic(delta);
}

void BumerangBullet::TurnBack() {
    if (bSuper) PlayWeaponSound(ESoundConfig::MARTIAL_ARTS_Kick_Punch_RR5_mono);
    bBack = true;
    // Reversing the direction sends it back along its line, wherever the hero is now. Clearing the
    // list lets monsters hit on the way out be hit again.
    direction = -direction;
    ignoreHitList.clear();
}

void BumerangGhost::InitProp(const SetupArgs& o) {
    const bool bSuper = o.Get<bool>(2);
    Require(sp, "sp of an after-image").GetNode().SetActive(!bSuper);
    Require(sp1, "sp1 of an after-image").GetNode().SetActive(bSuper);
    Require(sp2, "sp2 of an after-image").GetNode().SetActive(bSuper);
    GetNode().SetLocalScale(o.Get<float>(0));
    GetNode().SetLocalEuler({o.Get<bool>(3) ? slant : 0, 0, o.Get<float>(1)});
    // Must precede Fade, which works out the colour from liveTime; a reused ghost would otherwise
    // start partly faded.
    liveTime = 0;
    Fade();
}

void BumerangGhost::Logic(float delta) {
    liveTime += delta;
    liveTime < ghostSeconds ? Fade() : Destroy();
}

void BumerangGhost::Fade() {
    for (SpriteRenderer* picture : {sp, sp1, sp2}) {
        // Red falls evenly from 0.8 to 0, and is 0.4 after 0.1 seconds, while alpha stays at 0.5.
        // Logic calls this only below ghostSeconds, so red never turns negative.
        picture->color.r = ghostBrightness * (ghostSeconds - liveTime) / ghostSeconds;
        picture->color.a = ghostAlpha;
    }
}

}  // namespace horde
