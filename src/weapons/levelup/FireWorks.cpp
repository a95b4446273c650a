/*
 * Launches rockets whose fuse is lit by their first hit or the end of their flight, and which then
 * blast. InitData calls Launch, which fixes the blast's range and aims; Arm starts the timer that
 * calls the concrete rocket's Blast. The firework hurts what is in range itself, while the
 * cannon's blast also sets sparks around its rim and has them hit in turn.
 */
#include "weapons/levelup/FireWorks.h"

#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Extension.h"
#include "weapons/Blast.h"
#include "weapons/BurstAim.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float fireworkBlastSeconds = 0.8f;
constexpr float cannonBlastSeconds = 1.33f;
constexpr float cannonBlastTilt = 20;  // degrees to either side

}  // namespace

HORDE_WEAPON(HeroSkill::Firework, FireWorksSkill);
HORDE_WEAPON(HeroSkill::RoyalSaluteCannon, RoyalSaluteCannonSkill);
HORDE_COMPONENT(FireWorksBullet);
HORDE_COMPONENT(RoyalSaluteCannonBullet);
HORDE_COMPONENT(RoyalFireWorks);

void FireWorksSkill::Shoot() {
    Create<FireWorksBullet>("FireWorksBullet", Hero().Position()).InitData();
}

void RoyalSaluteCannonSkill::InitData(int id) {
    PlayerSkill::InitData(id);
    BombRange *= 1 + GameSkillConfig::CannonBombRangeRate;
}

void RoyalSaluteCannonSkill::Shoot() {
    Create<RoyalSaluteCannonBullet>("RoyalSaluteCannonBullet", Hero().Position()).InitData();
}

// Both rockets

void Rocket::InitProp(const SetupArgs& o) {
    Bullet::InitProp(o);
    Require(Ani, "Ani of a rocket");
    TimeAutoDestroy = BAutoDestroy = bBomb = false;
}

void Rocket::Launch() {
    bombRange = ExplosionRange();
    Shoot(LeadAim(*this));
}

void Rocket::Arm() {
    // std::exchange returns the old flag while setting it, so further hits, or the flight's end
    // after a hit, start no second timer.
    if (!std::exchange(bBomb, true)) GlobalTimer(fuseSeconds, [this] { Blast(); });
}

void Rocket::ShowBlast(std::string_view clip, ESoundConfig sound) {
    testTr->SetLocalScale(2 * bombRange);
    // A range of 3 at the launch against 4 now gives the picture a scale of 0.75. A present range
    // of 0 cannot be divided by, so the scale falls back to 1.
    Ani->GetNode().SetLocalScale(ExplosionRange() != 0 ? bombRange / ExplosionRange() : 1);
    PlayAnimation(Ani, clip);
    PlayWeaponSound(sound, false);
}

// The firework

FireWorksBullet::FireWorksBullet() : Rocket(GameSkillConfig::FireworksBombTime) {}

void FireWorksBullet::OnCreate() {
    // ShowBlast overwrites the picture's scale, so the first one is kept for InitData to put back.
    aniScale = Require(Ani, "Ani of a rocket").GetNode().LocalScale();
}

void FireWorksBullet::InitData() {
    Launch();
    Collision = false;
    harmlessTimer = GlobalTimer(GameSkillConfig::FireworksInvincibleTime, [this] { Collision = true; });
    Ani->GetNode().SetLocalScale(aniScale);
    PlayAnimation(Ani, "yanhua1");
    PlayWeaponSound(ESoundConfig::Huojiandan);
}

void FireWorksBullet::Blast() {
    // If the harmless time outlasted the flight and the fuse, its timer would switch Collision
    // back on in the middle of the blast.
    AppContext::Routine().Clear(harmlessTimer);
    Linger(fireworkBlastSeconds);
    OnHurt();
    ShowBlast("yanhua_bao_1", ESoundConfig::Baozhayinxiao);
}

void FireWorksBullet::OnHurt() {
    ForEachInBlast(*this, bombRange, ignoreHitList, [this](Entity& monster) { OnTrigger(monster); });
}

// The cannon

RoyalSaluteCannonBullet::RoyalSaluteCannonBullet() : Rocket(GameSkillConfig::CannonFireworksBombTime) {}

void RoyalSaluteCannonBullet::InitData() {
    Launch();
    testTr->SetLocalScale(2 * skill->BulletSize);
    Ani->GetNode().SetLocalScale(skill->BulletSize / cfg->size.at(0) / root->LocalScale().x);
    PlayAnimation(Ani, "yanhua2");
    PlayWeaponSound(ESoundConfig::Huojiandan1);
}

void RoyalSaluteCannonBullet::Blast() {
    Linger(cannonBlastSeconds);
    _size = bombRange;
    // Unlike the firework, the cannon may hit again what it hit in flight. The list and _size have
    // to be ready before OnHurt, which searches by the bullet's size.
    ignoreHitList.clear();
    Extension::LocalRotationZ(GetNode(), Random::Range(-cannonBlastTilt, cannonBlastTilt));
    OnHurt();
    ShowBlast("yanhua_bao_2", ESoundConfig::QuanPingBaoZha);
}

void RoyalSaluteCannonBullet::OnHurt() {
    OnBomb(*this);

    constexpr int sparks = GameSkillConfig::CannonFireworksCnt;
    const Vector3 first = RandomShootDir();
    for (int i = 0; i < sparks; ++i) {
        // Turning comes before stretching: the other way round, the stretched shape would tilt
        // with the angle.
        const Vector3 offset = Stretched(Rotated(first, RingAngle(i, sparks)) * bombRange);
        auto& spark = smallFireworksList.Add(skill->Create<RoyalFireWorks>("RoyalFireWorks", _position + offset));
        spark.InitData();
        // InitData has set the size and attackRatio for this hit, so it has to come first. A
        // monster within reach of several sparks is checked against each of them.
        OnBomb(spark);
    }
}

void RoyalSaluteCannonBullet::OnBomb(Bullet& blast) {
    ForEachInBlast(blast, blast.Size(), {}, [&blast](Entity& monster) { blast.CheckCollision(monster); });
}

void RoyalFireWorks::InitData() {
    BAutoDestroy = Collision = false;
    _size = GameSkillConfig::CannonFireworksBombRange;
    _speed = 0;
    attackRatio = GameSkillConfig::CannonFireworksHurtRate;
    testTr->SetLocalScale(2 * _size);
    Require(Ani, "Ani of a small firework").GetNode().SetLocalScale(0);
}

}  // namespace horde
