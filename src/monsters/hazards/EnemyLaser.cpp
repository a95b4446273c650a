/*
 * Runs a beam through charging, firing and ending, and turns it toward the hero while it fires.
 * `direction` is kept as seen on the screen, where y is shortened by the square root of 2;
 * GroundDirection undoes that for hits, reach and angles. Whoever changes `direction` must call
 * UpdateRot, which brings the drawing, the hit strip and the length back in line with it.
 */
#include "monsters/hazards/EnemyLaser.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"

namespace horde {
namespace {

constexpr Vector2 viewSize{0.8f, 50};  // of the strip that hurts
// This comes to 2.4, and SetLaserScale divides by it again to get from world length to local
// stretch.
constexpr float rootScale = viewSize.x * 6 * 0.5f;
constexpr float artLength = 3.2f;
constexpr float hideSeconds = 0.2f;
constexpr float unbreakableSeconds = 1;  // at the end of its life

}  // namespace

HORDE_COMPONENT(EnemyLaser);

void EnemyLaser::InitParam(Enemy& monster, const Params& values) {
    SetMaster(monster, values.hitRate, AttackAt::Creation);
    params = values;
    lifeTime = values.lifeTime;
    phase = Phase::Charging;
    Collision = false;
    collisionStyle = ECollisionStyle::Rect;
    _hitRect = {viewSize.x / 2, viewSize.y / 2, 1};

    root->SetLocalScale(rootScale);
    root->SetActive(false);
    spSize->GetNode().SetActive(ShowsOutlines());
    spSize->SetSize(Vector2(_hitRect));

    // A hero at (3, 4.24) on the ground appears at about (3, 3), so the beam is drawn at 45
    // degrees.
    direction = Normalized(toPlayer() / Vector2(1, GameConfig::Sqrt2));
    UpdateRot();
}

void EnemyLaser::Advance(float delta) {
    // Until then the beam keeps the aim it got at creation, which gives the hero time to step out
    // of its line.
    if (liveTime <= params.castTime) return;
    PlayLoopAni();
    if (liveTime >= lifeTime) return Destroy();
    // Collision stays on and the chase goes on while the closing clip plays.
    if (liveTime >= lifeTime - hideSeconds) PlayHideAni();
    Chase(delta);
}

void EnemyLaser::Chase(float delta) {
    // With a `minTime` of 2 and a life of 5 it can break between 2 and 4 seconds; outside that
    // span it merely keeps turning, however far off the hero is.
    const bool canBreak = liveTime >= params.minTime && liveTime <= lifeTime - unbreakableSeconds;
    if (canBreak && AngleBetween(toPlayer(), GroundDirection()) >= params.maxAngle) {
        // The monster may have died before its beam, so there may be nobody to tell.
        if (Enemy* monster = LivingMaster()) monster->PlayChaseLaser(false, 0, 0);
        return Destroy();
    }
    // Always a full step, so that it trembles on a hero who stands still.
    const float step = params.angleSpeed * delta;
    direction = Rotated(direction, Cross(GroundDirection(), toPlayer()) > 0 ? step : -step);
    UpdateRot();
}

Vector2 EnemyLaser::toPlayer() const {
    return Vector2(GameContext::Entity().Hero().Position() - _position);
}

Vector2 EnemyLaser::GroundDirection() const {
    return {direction.x, direction.y * GameConfig::Sqrt2};
}

void EnemyLaser::UpdateRot() {
    // The ray is drawn along y, hence the 90 degrees less.
    GetNode().SetLocalEuler({slant, 0, std::atan2(direction.y, direction.x) * radiansToDegrees - 90});
    _hitDir = Normalized(GroundDirection());
    // The reach is negative outside the arena, and no number without a direction.
    const float reach = Util::MaxReach(GroundDirection(), Vector2(_position), 0, -GameConfig::MinX, -GameConfig::MinY);
    SetLaserScale(std::isfinite(reach) ? std::max(reach, 0.0f) : 0);
}

void EnemyLaser::SetLaserScale(float len) {
    // A reach of 15.36 gives 15.36 / 2.4 / 3.2 = 2, and the fireworks are then scaled by 0.5 to
    // cancel it. A length of 0 has no inverse, so they are left alone.
    const float stretch = len / rootScale / artLength;
    Extension::ScaleY(rayAnimator->GetNode(), stretch);
    if (len > 0) fireworks->SetLocalScale({1 / stretch, 1, 1});
}

void EnemyLaser::PlayLoopAni() {
    if (phase != Phase::Charging) return;
    phase = Phase::Firing;
    Collision = true;
    root->SetActive(true);
    PlayAnimation(rayAnimator.Get(), "caihongma_jiguang_02");
}

void EnemyLaser::PlayHideAni() {
    // The exchange lets the clip start once, although Advance calls this in each of the last
    // frames.
    if (std::exchange(phase, Phase::Ending) != Phase::Ending) PlayAnimation(rayAnimator.Get(), "caihongma_jiguang_03");
}

void EnemyLaser::OnHeroContact() {
    GameContext::Entity().Hero().AddDamage(RoundToInt(Attack() * hitRate), PlayerDamageType::Bullet);
}

}  // namespace horde
