/*
 * Throws hives that cross monsters and bounce off walls. The plain hive counts its wall contacts
 * down and is destroyed when they run out. The super hive gathers time in Logic instead and, when
 * a bee is due, ShootBee settles its heading and index and leaves the creation to a callback one
 * frame later. Bees are created through the skill and fly on without the hive.
 */
#include "weapons/levelup/Honeycomb.h"

#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Extension.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float halfScatter = GameSkillConfig::HoneycombRandomAngle / 2;
constexpr int lastBeeIndex = 3;
constexpr float beeLifeShare = 0.25f;  // of the weapon's

Vector3 RandomHeading() {
    return Heading(Random::Range(-halfScatter, halfScatter));
}

}  // namespace

HORDE_WEAPON(HeroSkill::Honeycomb, HoneycombSkill);
HORDE_WEAPON(HeroSkill::SuperHoneycomb, SuperHoneycombSkill);
HORDE_COMPONENT(HoneycombBullet);
HORDE_COMPONENT(SuperHoneycombBullet);
HORDE_COMPONENT(SuperHoneycombBee);

void HoneycombSkill::Shoot() {
    Create<HoneycombBullet>("HoneycombBullet", Hero().Position()).InitData(attackDir);
}

void SuperHoneycombSkill::Shoot() {
    bulletList.Add(Create<SuperHoneycombBullet>("SuperHoneycombBullet", Hero().Position())).InitData();
}

// Both hives

void Hive::InitProp(const SetupArgs& o) {
    Bullet::InitProp(o);
    BAutoDestroy = false;
}

void Hive::OnCollisionEnemy(Entity&) {
    PlayWeaponSound(ESoundConfig::BREAK_Fast_Clean_stereo);
}

// The plain hive

void HoneycombBullet::InitData(Vector3& attackDir) {
    springbackCnt = GameSkillConfig::HoneycombSpringbackCnt;
    // LeadOrConeAim yields a point to aim at, so the hive's own position is taken off to get a
    // direction.
    direction = Normalized(LeadOrConeAim(*this, attackDir, halfScatter) - _position);
    PlayAnimation(Ani, "fengchao_mifeng_1");
    PlayWeaponSound(ESoundConfig::Tieyaling);
}

void HoneycombBullet::TouchWall() {
    // The count drops before the test: a count of 3 allows two bounces, and the third contact
    // destroys the hive.
    if (--springbackCnt <= 0) Destroy();
}

// The super hive and its bees

void SuperHoneycombBullet::InitData() {
    beeCD = 0;
    beeDir = {};
    // A hive of size 3 whose row says 1.5 gives 2, and the bees grow by the same factor.
    scaleRate = Size() / cfg->size.at(0);
    direction = RandomHeading();
    Extension::LocalRotationZ(Require(Ani, "Ani of a hive").GetNode(), 0);
    PlayAnimation(Ani, "fengchao_mifeng_2fengchao");
    PlayWeaponSound(ESoundConfig::Tieyaling1);
}

void SuperHoneycombBullet::Logic(float delta) {
    Hive::Logic(delta);
    beeCD += delta;
    if (beeCD < GameSkillConfig::BeeCD) return;
    // Setting the clock to zero drops any overshoot, so a long frame lets out one bee, not
    // several.
    beeCD = 0;
    ShootBee();
}

/// Only the first bee takes `beeDir` itself: the indices run 0, 1, 2, 3, 1, 2, 3, ...
void SuperHoneycombBullet::ShootBee() {
    if (beeDir == Vector3()) {
        beeDir = RandomHeading();
        beeIndex = 0;
    } else {
        beeIndex = beeIndex % lastBeeIndex + 1;
    }
    // The place is copied now, so the bee leaves from where the hive was when it was due. The
    // index and heading are read through this when the callback runs.
    const auto create = [this, pos = Vector2(_position)] { CreateBee(beeIndex, beeDir, Vector3(pos, 0)); };
    AppContext::Routine().FrameOnce(1, create, Activity());
}

void SuperHoneycombBullet::CreateBee(int index, Vector3 dir, Vector3 pos) {
    const float turn = static_cast<float>(index) * GameSkillConfig::BeeChangeRatio;
    skill->Create<SuperHoneycombBee>("SuperHoneycombBee", pos).InitData(dir, turn, scaleRate);
    PlayWeaponSound(ESoundConfig::druid_s12_skill1);
}

void SuperHoneycombBee::InitSpeed(const PlayerSkill&) {
    _speed = GameSkillConfig::BeeFlySpeed;
}

void SuperHoneycombBee::InitLifeTime(const PlayerSkill& weapon) {
    // A weapon life of 8 seconds gives a bee 2.
    SetLifeTime(weapon.LifeTime * beeLifeShare);
}

void SuperHoneycombBee::InitData(Vector3 dir, float val, float scaleRate) {
    hitCnt = GameSkillConfig::BeePassCnt;
    BAutoDestroy = true;  // even when the hive's row pierces without end
    attackRatio = GameSkillConfig::BeeHurtRate;
    _size = GameSkillConfig::BeeSize[0] * scaleRate;
    root->SetLocalScale(scaleRate);
    testTr->SetLocalScale(GameSkillConfig::BeeSize[0]);
    // Shoot takes a point, not a heading. With val at 0.75 the heading is turned by 270 degrees.
    Shoot(_position + Rotated(dir, val * 360));
    PlayAnimation(Ani, "fengchao_mifeng_2");
}

}  // namespace horde
