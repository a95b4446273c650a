/*
 * Creates beams that follow the hero and burn what they cover. InitData sets a beam up without
 * collision; its first Logic call switches it on, and it burns until TimeEndComplete starts the
 * fade, after which Logic destroys it. Hits go through a rectangle of fixed length along _hitDir,
 * while the picture is refitted to the wall as the beam burns. The super adds a random sense of
 * turning through Sweep.
 */
#include "weapons/levelup/Laser.h"

#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"
#include "framework/managers/MainAudioManager.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float ScaleRate = 3.2f;  // the length of the beam's picture
constexpr float fadeSeconds = 0.5f;
constexpr float glowFadeSeconds = 0.166666f;

}  // namespace

HORDE_WEAPON(HeroSkill::Laser, LaserSkill);
HORDE_WEAPON(HeroSkill::SuperLaser, SuperLaserSkill);
HORDE_COMPONENT(LaserBullet);
HORDE_COMPONENT(SuperLaserBullet);

void LaserSkill::ComputeProper() {
    PlayerSkill::ComputeProper();
    // A beam takes its length and width once, in InitData, so old beams would not show the new
    // values.
    Unload();
}

void SuperLaserSkill::ComputeProper() {
    _bChangeUse = bullets.Count() == 0;
    // The super keeps its beam when its values change: it skips the base's unloading.
    PlayerSkill::ComputeProper();  // NOLINT(bugprone-parent-virtual-call)
}

void LaserSkill::Unload() {
    bullets.DestroyAll();
}

void LaserSkill::Shoot() {
    auto& beam = Create<LaserBullet>(bSuper ? "SuperLaserBullet" : "LaserBullet", Hero().Position());
    bullets.Add(beam).InitData(curCnt++, MaxAttackCnt);
}

void LaserBullet::InitData(int index, int count) {
    phase = Phase::Starting;
    bulletTime = _speed = 0;
    TimeAutoDestroy = BAutoDestroy = Collision = false;
    rehit.Clear();

    const float growth = WidthFactor();
    const float halfWidth = growth * cfg->size.at(0);
    laserFlyDis = growth * (1 + skill->_laserScale) * GameSkillConfig::LaserFlyDis;
    _hitRect = {halfWidth, laserFlyDis / 2, 1};
    testTr->SetLocalScale({2 * halfWidth, laserFlyDis, 1});
    // SetLaserScale divides by the root's scale, so this has to come first.
    root->SetLocalScale(growth);
    Require(fireworks, "fireworks of a beam").SetLocalScale(1);
    SetLaserScale(0);

    Shoot(_position + RandomHeadingInSector(index, count));
    Point(direction);
    PlayAnimation(Ani, bSuper ? "jiguangshexian_2_kaishi" : "jiguangshexian_1_kaishi");
}

float LaserBullet::WidthFactor() const {
    if (!cfg->bBulletScale) return 1;
    // A BulletSize of 0.75 over a row size of 0.5 gives 1.5; a super rate of 0.5 makes it 2, and a
    // hero's bonus of 0.1 then 2.2.
    const float growth = skill->BulletSize / cfg->size.at(0) + (bSuper ? GameSkillConfig::LaserSizeRate : 0);
    return growth * (1 + PlayerSkill::Hero().ExBulletRange());
}

/// A slanted beam turns its picture as the plane shows it; an upright one lays it exactly along its hits.
void LaserBullet::Point(Vector3 dir) {
    direction = dir;
    _hitDir = Vector2(dir);
    cfg->incline ? SetSqrt2Angle(dir) : SetAngle(_position + dir);
}

void LaserBullet::Logic(float delta) {
    // The position comes first because Point may work out the picture's angle from it.
    _position = PlayerSkill::Hero().Position();
    GetNode().SetPosition(_position);
    Sweep(delta);
    if (phase == Phase::Fading) {
        bulletTime += delta;
        if (bulletTime >= fadeSeconds) Destroy();
        return;
    }
    if (phase == Phase::Starting) SwitchOn();
    rehit.Advance(delta);
    // A monster that was hit stays on ignoreHitList until its interval has passed, and can then be
    // burnt again.
    rehit.Expire(GameSkillConfig::LaserBurnInterval, ignoreHitList);
    CheckVertex();
}

void LaserBullet::SwitchOn() {
    phase = Phase::Burning;
    Collision = true;
    PlayAnimation(Ani, bSuper ? "jiguangshexian_2_xunhuan" : "jiguangshexian_1_xunhuan");
    MainAudioManager::Instance().PlayLoop(bSuper ? ESoundConfig::Jiguangmingzhong1 : ESoundConfig::Jiguangmingzhong,
                                          hum);
}

/// The picture ends at the arena's wall; the hits keep their full length.
void LaserBullet::CheckVertex() {
    const float toWall = Util::MaxReach(_hitDir, Vector2(_position), 0, -GameConfig::MinX, -GameConfig::MinY);
    SetLaserScale(Clamp(toWall, 0, laserFlyDis));
}

void LaserBullet::SetLaserScale(float length) {
    // The root's growth, which widens the beam, is already part of the length.
    const float stretch = length > 0 ? length / ScaleRate / root->LocalScale().y : 0;
    Require(Ani, "Ani of a beam").GetNode().SetLocalScale({1, stretch, 1});
    // The glow takes the inverse along the beam so as not to be stretched with it: a length of 16
    // with a root scale of 2 gives 16 / 3.2 / 2 = 2.5, and the glow 0.4. Zero has no inverse, so
    // the glow is then left alone.
    if (stretch > 0) fireworks->SetLocalScale({1 / stretch, 1, 1});
}

void LaserBullet::OnCollisionEnemy(Entity& other) {
    rehit.NoteHit(other.EntityId);
}

void LaserBullet::TimeEndComplete() {
    phase = Phase::Fading;
    Collision = false;
    hum.End();
    PlayAnimation(Ani, bSuper ? "jiguangshexian_2_jieshu" : "jiguangshexian_1_jieshu");
    // Logic returns before CheckVertex while the beam fades, so that does not write over the
    // shrinking glow.
    Tween::Scale(*fireworks, 0, glowFadeSeconds);
}

void LaserBullet::CleanUp() {
    // Covers a beam that is destroyed while it still burns, without passing through
    // TimeEndComplete.
    hum.End();
}

void SuperLaserBullet::InitData(int index, int count) {
    LaserBullet::InitData(index, count);
    bRight = Random::Range(0.0f, 1.0f) >= 0.5f;
}

void SuperLaserBullet::Sweep(float delta) {
    const float turn = delta * GameSkillConfig::LaserAngleSpeed;
    Point(Rotated(direction, bRight ? -turn : turn));
}

}  // namespace horde
