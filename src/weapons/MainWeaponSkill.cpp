#include "weapons/MainWeaponSkill.h"

#include "battle/hero/Player.h"
#include "framework/Util.h"

namespace horde {
namespace {

constexpr float findEnemyInterval = 0.1f;
constexpr float pushOutDistance = 10;  // for a target between the hero and the muzzle

void FaceRight(Player& hero, bool right) {
    Vector3 scale = hero.Body().LocalScale();
    scale.x = right ? std::abs(scale.x) : -std::abs(scale.x);
    hero.Body().SetLocalScale(scale);
}

}  // namespace

Node& MainWeaponSkill::AimMarker() {
    return Require(Hero().targetPos, "aim marker of the hero");
}

void MainWeaponSkill::Init() {
    PlayerSkill::Init();
    targetEntity = {};
    autoAim = true;
    shootTime = 0;
    cdType = EPlayerCDShowType::CDBar;
    AimMarker().SetActive(needAim);
    if (needAim) FindEnemy();
}

void MainWeaponSkill::Tick(float dt) {
    TrackEnemyUpdate(dt);
    ShootUpdate(dt);
}

void MainWeaponSkill::ShootUpdate(float dt) {
    if (shootTime >= 0) {
        shootTime -= dt;
        if (!bPlayShootAni) return;  // the burst is over, and the cooldown waits for the clip
    } else if (std::exchange(bWaitPlayShootComplete, false)) {
        PlayShootComplete();
    }
    SkillTick(dt);
}

void MainWeaponSkill::TrackEnemyUpdate(float dt) {
    if (!needAim) return;
    findEnemyTime += dt;
    if (findEnemyTime >= findEnemyInterval) {
        findEnemyTime -= findEnemyInterval;
        if (!targetEntity || Entities().nowBoss) FindEnemy();
    } else if (targetEntity.IsDead()) {
        FindEnemy();
    }
    SetTargetPos(GetAttackPos());
}

void MainWeaponSkill::FindEnemy() {
    targetEntity = FindTarget();
    if (!targetEntity && SqrLength(attackPos) < 1e-10f) attackPos = BlindAim();
}

Vector3 MainWeaponSkill::GetAttackPos() {
    if (targetEntity) attackPos = targetEntity.Position();
    return attackPos;
}

void MainWeaponSkill::SetTargetPos(Vector3 targetPos) {
    Player& hero = Hero();
    const Vector3 from = hero.Position();
    if (SqrLength(targetPos - from) < SqrLength(GetShootPos() - from)) {
        targetPos += pushOutDistance * Normalized(targetPos - from);
    }
    FaceRight(hero, Util::GetTargetAngle(from, targetPos) > 180);
    AimMarker().SetPosition(targetPos);
}

void MainWeaponSkill::SetRoleFace(Vector3 dir) {
    Player& hero = Hero();
    FaceRight(hero, Util::GetAngle(hero.Position() + dir, hero.Position()) < 0);
}

void MainWeaponSkill::PlayShootComplete() {
    needAim = true;
    AimAnewWithoutTarget();
}

void MainWeaponSkill::OneAttackComplete() {
    PlayerSkill::OneAttackComplete();
    if (needAim) AimAnewWithoutTarget();
}

void MainWeaponSkill::AimAnewWithoutTarget() {
    if (targetEntity) return;
    attackPos = {};
    FindEnemy();
}

}  // namespace horde
