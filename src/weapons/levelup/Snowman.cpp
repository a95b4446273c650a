/*
 * Throws snowmen along a curve and turns them into pools where they land. A snowman goes from
 * Flying through Lying to Vanishing: Fly ends in CreateBomb, and Logic calls Disappear once the
 * pool's time is up. Damage does not come from collision, which is off, but from the weapon's
 * Tick, which calls OnHurt on its snowmen at a fixed interval with one shared hurtList.
 */
#include "weapons/levelup/Snowman.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "weapons/Blast.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float angleSpeed = 400;  // degrees a second, clockwise
constexpr float curveOffset = 0.5f;
constexpr float thrownScale = 0.2f;
constexpr float grownScale = 0.4f;
constexpr float growthRate = 1.3f;  // so it is fully grown a little before it lands
constexpr float splashSeconds = 0.2f;
constexpr float vanishSeconds = 0.1f;
constexpr float coldSplashScale = 0.6f;

}  // namespace

HORDE_WEAPON(HeroSkill::Snowman, SnowmanSkill);
HORDE_WEAPON(HeroSkill::ColdSnowman, ColdSnowmanSkill);
HORDE_COMPONENT(Snowman);
HORDE_COMPONENT(ColdSnowmanBullet);

void SnowmanSkill::Tick(float dt) {
    PlayerSkill::Tick(dt);
    hurtTime += dt;
    if (hurtTime < GameSkillConfig::SnowmanHurtInterval) return;
    // Keeps the remainder, so the rhythm does not drift: with an interval of 0.5, a clock at 0.53
    // goes on from 0.03. A frame runs one round at most. The clock also runs without pools, so a
    // new pool may wait up to an interval for its first round.
    hurtTime -= GameSkillConfig::SnowmanHurtInterval;
    hurtList.clear();
    snowmanList.ForEach([this](Snowman& snowman) { snowman.OnHurt(hurtList); });
}

void SnowmanSkill::Shoot() {
    // The burst keeps the place of its first throw, so its snowmen still land around one point
    // when the hero walks on.
    if (curCnt == 0) shootPos = Hero().Position();
    snowmanList.Add(Create<Snowman>(bSuper ? "ColdSnowmanBullet" : "Snowman", shootPos))
        .InitData(curCnt++, MaxAttackCnt);
}

// Shows only the sprite, at scale 0 until Fly sizes it. The parts required here are used later
// without another check.
void Snowman::InitProp(const SetupArgs& o) {
    PlayerTrigger::InitProp(o);
    Collision = false;
    phase = Phase::Flying;
    throwTime = LiveTime = angle = 0;
    Require(sprite, "sprite of a snowman").SetEnabled(true);
    sprite->GetNode().SetLocalScale(0);
    Require(Ani, "Ani of a snowman").GetNode().SetActive(false);
    Require(idleAni, "idleAni of a snowman").GetNode().SetActive(false);
    Require(aniRoot, "aniRoot of a snowman").SetLocalScale(1);
    GetNode().SetLocalEuler({Slant(), 0, 0});
}

void Snowman::InitData(int index, int count) {
    _size = ExplosionRange();
    LifeTime = skill->ExistTime;

    const Vector3 offset = Stretched(RandomHeadingInSector(index, count) * AttackRange());
    lastPos = _position;
    targetPos = _position + offset;
    // The control point lies half a unit to the side of the middle, however long the throw: for an
    // offset of (4, 0) it is beside (2, 0).
    middlePos = _position + offset / 2.0f + curveOffset * Rotated(Normalized(offset), 90);
    // An offset of 6 at speed 3 takes 2 s. Without speed the time is 0, and Fly lands the snowman
    // in its first frame.
    bezierTime = FlySpeed() > 0 ? Length(offset) / FlySpeed() : 0;
    PlayWeaponSound(bSuper ? ESoundConfig::shengHuaFaShe : ESoundConfig::duFaShe);
}

void ColdSnowmanBullet::InitData(int index, int count) {
    Snowman::InitData(index, count);
    Ani->GetNode().SetLocalScale(coldSplashScale);
}

void Snowman::Logic(float delta) {
    if (phase == Phase::Flying) {
        Fly(delta);
    } else if (phase == Phase::Lying) {
        LiveTime += delta;
        if (LiveTime >= LifeTime) Disappear();
    }
}

void Snowman::Fly(float delta) {
    throwTime += delta;
    const float t = throwTime < bezierTime ? throwTime / bezierTime : 1;
    // Halfway, 1.3 * 0.5 = 0.65 gives a scale of 0.33. Full size comes at about t = 0.77.
    sprite->GetNode().SetLocalScale(Lerp(thrownScale, grownScale, Clamp01(growthRate * t)));
    _position = Extension::TwoCubicBezier1(t, lastPos, targetPos, middlePos);
    if (t >= 1) CreateBomb();
    SyncPosition();
    // The frame of the landing turns it too, so a pool lies a little askew.
    angle -= delta * angleSpeed;
    Extension::LocalRotationZ(GetNode(), angle);
}

void Snowman::CreateBomb() {
    phase = Phase::Lying;
    angle = 0;
    ComputeArea();

    sprite->SetEnabled(false);
    // Size is a radius, so the marker is scaled to the diameter.
    Require(testTr, "testTr of a snowman").SetLocalScale(2 * Size());
    // Cancels the scale of root: at 2, aniRoot gets 0.5.
    aniRoot->SetLocalScale(1 / Require(root, "root of a snowman").LocalScale().x);
    Ani->GetNode().SetActive(true);
    PlayAnimation(Ani, bSuper ? "du_baodian2" : "du_baodian");
    PlayWeaponSound(bSuper ? ESoundConfig::Ranshaopingposui : ESoundConfig::shield_break);
    // Only the picture of the pool waits for the splash. It can hurt from the landing on, since
    // the phase is already Lying.
    Delay(splashSeconds, [this] { PlayIdle(); });
}

void Snowman::PlayIdle() {
    idleAni->GetNode().SetLocalScale(Size());
    idleAni->GetNode().SetActive(true);
    PlayAnimation(idleAni, bSuper ? "du_2" : "du_1");
}

void Snowman::Disappear() {
    // Ends the damage, and keeps Logic from starting the tween again in the next frame.
    phase = Phase::Vanishing;
    Tween::Scale(*aniRoot, 0, vanishSeconds).OnComplete([this] { Destroy(); });
}

void Snowman::OnHurt(std::vector<int>& hurtList) {
    if (phase != Phase::Lying) return;
    ForEachInBlast(*this, Size(), hurtList, [&](Entity& monster) {
        OnTrigger(monster);
        hurtList.push_back(monster.EntityId);
    });
}

}  // namespace horde
