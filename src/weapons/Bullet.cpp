/*
 * Carries a projectile from its setup to its end. InitProp fills it from the weapon, its row and
 * the optional common row, and Shoot then gives it a direction, without which Logic leaves it in
 * place. From there HandleHit counts down the hits and SyncPosition the time, and either may end
 * it. Subclasses step in through the virtual calls at these points.
 */
#include "weapons/Bullet.h"

#include "battle/enemy/Enemy.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/records/LevelData.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/Extension.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"
#include "framework/managers/MainTimeManager.h"

namespace horde {
namespace {

/// The half length of a rectangle, which is the row's second size.
float HalfLength(const BulletConfigData& row, std::string_view projectile) {
    if (row.size.size() < 2) {
        Fail(
            "BulletConfig row {}, of projectile {}: a rectangle needs two sizes, its half width and half length, "
            "and the row has {}",
            row.iD, projectile, row.size.size());
    }
    return row.size[1];
}

}  // namespace

void Bullet::InitProp(const SetupArgs& o) {
    PlayerTool::InitProp(o);
    const Player& hero = PlayerSkill::Hero();
    TakeWeapon(o);
    Require(cfg, "bullet row");
    // Projectiles are pooled, so what the last flight left behind has to be reset.
    direction = {};
    killCount = 0;

    magnification = cfg->magnification + (commonCfg ? commonCfg->magnification : 0);
    // Rounded up: a magnification of 1.25 and an attack of 33 give 41.25, hence 42.
    baseAttack = std::ceil(magnification * hero.Attack());
    _knockBack = cfg->bulletKnockBack + (commonCfg ? commonCfg->bulletKnockBack : 0) + skill->Repel;
    extraCriticalHitRate = skill->CriticalHitRate;
    attackRatio = skill->Magnification;
    // A weapon without penetration still gets one hit.
    hitCnt = std::max(skill->AttackPenetrate, 1);
    _size = skill->BulletSize * (cfg->bBulletScale ? 1 + hero.ExBulletRange() : 1);
    TakeAttackSnapshot();

    InitSpeed(*skill);
    // The hero's bonus goes on top of whatever InitSpeed has set, so an override gets it too. It
    // must assign a fresh speed each time, or the bonus would pile up over reuses; the life time
    // below works the same way.
    _speed *= 1 + hero.ExBulletSpeed();
    InitLifeTime(*skill);
    SetLifeTime(LifeTime() * (1 + ExLifeTime()));
    TimeAutoDestroy = bTimeFlag = true;
    BAutoDestroy = hitCnt != unlimitedHits;
    InitShape();
}

void Bullet::InitShape() {
    const float rowSize = cfg->size.at(0);
    // With row sizes 20 and 50 and a size of 30, growth is 1.5: the half sizes become 30 and 75,
    // and the outline 60 by 150. The first size must not be zero.
    const float growth = Size() / rowSize;
    Vector3 outline(2 * rowSize);
    collisionStyle = cfg->collisionStyle;
    if (collisionStyle == ECollisionStyle::Rect) {
        const float halfLength = HalfLength(*cfg, GetNode().Name());
        _hitRect = {growth * rowSize, growth * halfLength, 0};
        outline = {2 * rowSize, 2 * halfLength, 1};
    }
    Require(root, "root of a projectile").SetLocalScale(growth);
    Require(testTr, "testTr of a projectile").SetLocalScale(outline * growth);
    testTr->SetActive(ShowsOutlines());
    Extension::LocalRotationX(GetNode(), Slant());
}

float Bullet::Offset() const {
    return cfg->offset + (commonCfg ? commonCfg->offset : 0);
}

void Bullet::Shoot(Vector3 targetPos) {
    direction = Normalized(Rotated(Normalized(targetPos - _position), Random::Range(-Offset(), Offset())));
    SetSqrt2Angle(direction);
    _hitDir = Vector2(direction);
}

void Bullet::SetSqrt2Angle(Vector3 dir) {
    constexpr float reach = 5;
    // Flattens y by the square root of 2 to match the slanted plane: the direction (0.6, 0.8)
    // points the picture toward (3, 2.83) from its position.
    SetAngle(_position + Vector3(reach * dir.x, reach * dir.y / GameConfig::Sqrt2, reach * dir.z));
}

void Bullet::SetAngle(Vector3 targetPos) {
    GetNode().SetLocalEuler({Slant(), 0, GetAngle(targetPos)});
}

float Bullet::GetAngle(Vector3 pos) const {
    return Util::GetAngle(pos, GetNode().Position());
}

bool Bullet::CheckCatapult(bool bCheckScreen) {
    // A bounce off the screen's edge skips the wall, so one call makes at most one bounce.
    if (bCheckScreen && CheckScreenEdge(direction)) return true;
    Vector2 flat(direction);
    if (!CheckBoundaryReboud(flat)) return false;
    direction = {flat, 0};
    return true;
}

void Bullet::Linger(float seconds) {
    _speed = 0;
    Collision = false;
    // Restarts the clock so that `seconds` counts from now. TimeAutoDestroy then makes
    // SyncPosition destroy the projectile, even where its time would otherwise have led to
    // TimeEndComplete.
    LiveTime = 0;
    SetLifeTime(seconds);
    TimeAutoDestroy = true;
}

void Bullet::Logic(float dt) {
    _position += direction * dt * Speed();
}

void Bullet::SyncArea() {
    MyArea().enemyTriggers.push_back(this);
}

void Bullet::SyncPosition() {
    PlayerTool::SyncPosition();
    LiveTime += AppContext::Time().deltaTime();
    if (LiveTime < LifeTime()) return;
    if (TimeAutoDestroy) {
        Destroy();
    } else if (std::exchange(bTimeFlag, false)) {
        TimeEndComplete();
    }
}

void Bullet::HandleHit(Enemy& enemy, int64_t realHurt) {
    --hitCnt;
    ++killCount;
    _data->AddHurtCount(commonSkillID, realHurt);
    // With a penetration of 3 the first two hits go to OnTriggerComplete and the third to
    // BeginDestroy. Unlimited projectiles count down as well, but BAutoDestroy keeps them from
    // ending at zero.
    if (BAutoDestroy && hitCnt == 0) {
        ignoreHitList.clear();
        BeginDestroy();
    } else {
        OnTriggerComplete(enemy);
    }
    // Runs after BeginDestroy too, so an override must cope with a projectile that has already
    // been destroyed.
    OnCollisionEnemy(enemy);
}

void BouncingBullet::Logic(float dt) {
    Bullet::Logic(dt);
    if (!CheckCatapult(true)) return;
    ignoreHitList.clear();
    TouchWall();
}

}  // namespace horde
