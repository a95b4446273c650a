/*
 * Fires an orb that homes on a monster along a curve, and a missile that flies the same way and
 * ends in a burst. A skill's shot creates the bullet at the hero and calls InitData, which picks a
 * target before the curve is laid. Logic then advances the curve's parameter, re-aiming while
 * there is a target, until it reaches 1 and OnMoveToTarget runs. The missile hooks in there and at
 * its touches, and steps hurtState on after the shared movement.
 */
#include "weapons/levelup/EnergyShot.h"

#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "framework/Util.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float refreshTargetMaxTime = 0.1f;
constexpr float nearestRandomEnd = 0.5f;

// Where the first curve's control point lies: a share of the way, and a distance to one side of it.
constexpr float minBendShare = 0.2f;
constexpr float maxBendShare = 0.8f;
constexpr float minBend = 2;
constexpr float maxBend = 4;

constexpr float burstSeconds = 0.5f;
constexpr float burstScale = 0.5f;

}  // namespace

HORDE_WEAPON(HeroSkill::EnergyShot, EnergyShotSkill);
HORDE_WEAPON(HeroSkill::SuperMissile, SuperMissileSkill);
HORDE_COMPONENT(EnergyShotBullet);
HORDE_COMPONENT(SuperMissileBullet);
HORDE_COMPONENT(EnergyShot);

void EnergyShotSkill::Shoot() {
    Create<EnergyShotBullet>("EnergyShotBullet", Hero().Position()).InitData();
}

void SuperMissileSkill::Shoot() {
    Create<SuperMissileBullet>("SuperMissileBullet", Hero().Position()).InitData();
}

// The orb

void EnergyShotBullet::InitProp(const SetupArgs& o) {
    Bullet::InitProp(o);
    refreshTargetCD = 0;
    PlayAnimation(Ani, "mofaqiu_1");
}

void EnergyShotBullet::InitData() {
    targetEntity = ChooseTarget();
    speed = skill->FlySpeed;
    Shoot();
    PlayWeaponSound(bSuper ? ESoundConfig::sfx_J0111 : ESoundConfig::sfx_J011);
}

Entity* EnergyShotBullet::ChooseTarget() const {
    if (cfg->findCloest) return FindCloestInRange(AttackRange(), ignoreHitList);
    static std::vector<Entity*> inRange;
    FindRangeEntitys(AttackRange(), ignoreHitList, inRange);
    return inRange.empty() ? nullptr : inRange.at(Util::RealRandbit(0, static_cast<int>(inRange.size())));
}

Vector3 EnergyShotBullet::RandomEnd() const {
    const Vector3 heading = RandomShootDir();
    return _position + heading * (nearestRandomEnd + Random::Range(0.0f, AttackRange() - nearestRandomEnd));
}

void EnergyShotBullet::Shoot() {
    LiveTime = 0;
    p0 = Vector2(_position);
    p2 = Vector2(targetEntity ? targetEntity.Position() : RandomEnd());

    p1 = p0 + Random::Range(minBendShare, maxBendShare) * (p2 - p0);
    // The vector (back.y, -back.x) stands at right angles to the way, on its left. From (0, 0) to
    // (10, 0) with a share of 0.5, back is (-1, 0) and the side is (0, 1), so a bend of 3 puts the
    // control point at (5, 3).
    const Vector2 back = Normalized(p0 - p2);
    const bool toTheLeft = Random::Range(0.0f, 1.0f) > 0.5f;
    const float bend = toTheLeft ? Random::Range(minBend, maxBend) : Random::Range(-maxBend, -minBend);
    p1 += bend * Vector2(back.y, -back.x);

    timer = 0;
    bRun = true;
}

void EnergyShotBullet::Logic(float dt) {
    if (!bRun) return;
    // The curve's derivative at timer: its direction is the current heading, its length the
    // distance covered per unit of the parameter.
    const Vector2 nowDiff = 2 * (1 - timer) * (p1 - p0) + 2 * timer * (p2 - p1);
    if (targetEntity) {
        refreshTargetCD += dt;
        if (refreshTargetCD >= refreshTargetMaxTime) RefreshTargetPos(nowDiff);
    }

    speed = std::min(speed + GameSkillConfig::EneygyAddSpeed * dt, GameSkillConfig::EneygyMaxSpeed);
    const float pace = Length(nowDiff);
    // Dividing by that length turns a distance into a step of the parameter: at speed 5, a dt of
    // 0.02 and a length of 10, timer grows by 0.01. A length of zero cannot be divided by, so it
    // ends the curve at once.
    timer = pace > 0 ? std::min(timer + dt / pace * speed, 1.0f) : 1;
    _position = Extension::TwoCubicBezier1(timer, Vector3(p0, 0), Vector3(p2, 0), Vector3(p1, 0));
    if (timer < 1) return;
    bRun = false;
    OnMoveToTarget();
}

/// The new curve leaves along the old heading. A dead target is still sought where it was last seen.
void EnergyShotBullet::RefreshTargetPos(Vector2 nowDiff) {
    // Subtracting keeps the overshoot: 0.11 leaves 0.01 towards the next aim.
    refreshTargetCD -= refreshTargetMaxTime;
    p0 = Vector2(_position);
    // Half the derivative makes the new curve's derivative at 0, which is 2 * (p1 - p0), equal to
    // nowDiff. Logic can therefore go on using the nowDiff it worked out before this call.
    p1 = p0 + 0.5f * nowDiff;
    p2 = Vector2(targetEntity.Position());
    timer = 0;
}

// The missile

void SuperMissileBullet::InitProp(const SetupArgs& o) {
    EnergyShotBullet::InitProp(o);
    BAutoDestroy = false;
    hurtState = HurtState::Flying;
    Require(Ani, "Ani of a missile").GetNode().SetLocalScale(1);
    PlayAnimation(Ani, "mofaqiu_2");
}

void SuperMissileBullet::Logic(float dt) {
    // The base may reach the end of the curve and call OnBomb within this call, and the burst then
    // opens Collision without waiting for the next one.
    EnergyShotBullet::Logic(dt);
    if (hurtState == HurtState::Burst) {
        Collision = true;
        hurtState = HurtState::Hurting;
    } else if (hurtState == HurtState::Hurting) {
        Collision = false;
        hurtState = HurtState::Over;
    }
}

void SuperMissileBullet::OnBomb() {
    // A touch and the end of the curve can both lead here, and so can touches during the burst;
    // the first call counts.
    if (hurtState != HurtState::Flying) return;
    hurtState = HurtState::Burst;
    bRun = false;
    Linger(burstSeconds);
    ignoreHitList.clear();
    _size = ExplosionRange();
    attackRatio = GameSkillConfig::SuperMissileHurtRate;

    testTr->SetLocalScale(2 * _size);
    Ani->GetNode().SetLocalScale(burstScale);
    PlayAnimation(Ani, "mofaqiu_2_bao");
    PlayWeaponSound(ESoundConfig::Skill_baozha);
}

// The gun

void EnergyShot::InitProp(const SetupArgs&) {
    GetNode().SetPosition(_position);
}

Vector3 EnergyShot::ShootPoint() const {
    return Require(shootPoint, "shoot point").Position();
}

}  // namespace horde
