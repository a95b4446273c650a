/*
 * Sets up and ticks three kinds of bullet on top of EnemyBullet, whose InitParam and Logic run
 * first in the overrides here because the size, heading and timer they leave are read next. The
 * missile ends through one guarded path, reached by contact or by ReachTime. The icicle bullet
 * spaces its drops by flight time, and the shark bullet keeps its hit rectangle aligned with its
 * heading.
 */
#include "monsters/barrage/SpecialBullets.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "data/skills/SkillParam.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "monsters/barrage/Icicle.h"

namespace horde {
namespace {

constexpr float firstDropDelay = 0.2f;    // on top of one interval
constexpr float sharkWidthShare = 0.72f;  // of its length

}  // namespace

HORDE_COMPONENT(EnemyMissile);
HORDE_COMPONENT(IcicleBullet);
HORDE_COMPONENT(SharkBullet);

void EnemyMissile::InitParam(const BulletParams& values) {
    EnemyBullet::InitParam(values);
    // Size() acts as a radius: a size of 0.5 makes the one-unit root 1 unit across.
    root->SetLocalScale(2 * Size());
    SetBoom(false);
}

void EnemyMissile::Logic(float delta) {
    // An exploding missile stops taking the base tick.
    if (!isBoom) EnemyBullet::Logic(delta);
}

void EnemyMissile::OnTrigger(Entity& /*other*/) {
    HurtHero();
    ReachTime();
}

void EnemyMissile::PlayBoomAni() {
    // Contact can come again during the explosion. Without this check each one would restart the
    // clip and queue another Destroy.
    if (isBoom) return;
    SetBoom(true);
    PlayAnimation(boomAni.Get(), "yanhua_bao_1");
    Delay(boomAniTime, [this] { Destroy(); });
}

void EnemyMissile::SetBoom(bool value) {
    isBoom = value;
    bulletTr->SetActive(!isBoom);
    boomAni->GetNode().SetActive(isBoom);
}

void IcicleBullet::InitParam(const BulletParams& values) {
    EnemyBullet::InitParam(values);
    interval = MainParams().Value(SkillParam::icicleInterval);
    maxCount = MainParams().Int(SkillParam::icicleCount);
    count = 0;
    // With an interval of 0.5 the drops fall due at 0.7, 1.2, 1.7 and so on.
    createTime = interval + firstDropDelay;
    // Drawn once per bullet, so the icicles of one trail share a look.
    iconIdex = Random::Range(1, Icicle::looks + 1);
}

void IcicleBullet::Logic(float delta) {
    EnemyBullet::Logic(delta);
    // At most one icicle per tick: after a long frame, the overdue ones follow on the next ticks.
    if (timer < createTime || count >= maxCount) return;
    ++count;
    createTime += interval;
    Require(GameContext::Entity().CreateIcicle(_position), "icicle in its template")
        .InitParam({.attack = Attack(),
                    .hitRate = MainParams().Value(SkillParam::hitRate),
                    .iconIndex = iconIdex,
                    .count = count,
                    .maxCount = maxCount,
                    .interval = interval});
}

void SharkBullet::InitParam(const BulletParams& values) {
    EnemyBullet::InitParam(values);
    const Vector2 halfSize(sharkWidthShare * Size(), Size());
    collisionStyle = ECollisionStyle::Rect;
    // Half extents: a size of 1 gives 0.72 by 1, and a picture of 1.44 by 2.
    _hitRect = Vector3(halfSize, 0);
    _hitDir = Normalized(direction);
    Require(sp, "picture of the shark").SetSize(2.0f * halfSize);
}

void SharkBullet::Logic(float delta) {
    EnemyBullet::Logic(delta);
    _hitDir = Normalized(direction);
}

}  // namespace horde
