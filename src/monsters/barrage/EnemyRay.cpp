/*
 * Turns the flight of a bullet into the growth of a beam. The base class computes the frame's
 * move, and ApplyMove adds its length to the ray instead of shifting the position. UpdateLen then
 * derives the hit rectangle and the picture's scale from that one length, so that both agree. When
 * the emitter's fan tightens, onChangeLine stores the turn owed and Swing pays it off through
 * rotationAngle.
 */
#include "monsters/barrage/EnemyRay.h"

#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"
#include "framework/managers/MainEventManager.h"
#include "monsters/barrage/Shooter.h"

namespace horde {
namespace {

constexpr float hideSeconds = 0.2f;
constexpr float adjustSpeed = 30;  // degrees per second and line number, so that all rays arrive together
constexpr float leastSwing = 0.1f;
constexpr float leastScale = 0.00001f;

}  // namespace

HORDE_COMPONENT(EnemyRay);

void EnemyRay::InitParam(const BulletParams& values) {
    EnemyBullet::InitParam(values);
    // The offset at launch is kept, so a following ray holds its place relative to the master.
    if (params.master) localPos = _position - params.master->Position();
}

void EnemyRay::InitBarrage(const Shooter& shooter, Vector2 forward, int line) {
    // This must run first: it sets the timer to 0, which is overwritten below, and the direction
    // and slant that UpdateLen needs.
    EnemyBullet::InitBarrage(shooter, forward, line);
    shooterSerial = shooter.Serial();
    timer = shooter.Time();  // all rays of a curtain end together, however late one is fired
    adjustAngle = 0;
    len = 0;
    maxLen = shooter.Data().Bullet.maxLen;
    collisionStyle = ECollisionStyle::Rect;
    _hitRect = {viewSize.x / 2, 0, 1};
    UpdateLen();

    if (spSize) spSize->GetNode().SetActive(ShowsOutlines());
    if (bListen()) {
        const auto listener = [this](float angle, const Shooter* sender) { onChangeLine(angle, *sender); };
        AppContext::Event().On<float, const Shooter*>(GameEvent::LineNumberChange, listener, Activity());
    }
    PlayLoopAni();
}

void EnemyRay::Logic(float delta) {
    EnemyBullet::Logic(delta);
    // A ray with a lifetime of 3 seconds starts its closing clip at 2.8.
    if (timer >= liveTime - hideSeconds) PlayHideAni();
}

void EnemyRay::ApplyMove(Vector3 move, float delta) {
    len = std::min(len + Length(move), maxLen);
    UpdateLen();
    // Swing only adds to rotationAngle, and Steer turns the direction later in the same frame.
    Swing(delta);
    if (params.followMaster && params.master) _position = params.master->Position() + localPos;
}

void EnemyRay::UpdateLen() {
    const float stretch = isLean ? GameConfig::Sqrt2 : 1;
    const Vector2 onGround(direction.x, direction.y * stretch);
    const float reach = Util::MaxReach(onGround, Vector2(_position), 0, -GameConfig::MinX, -GameConfig::MinY);
    const float length = std::max(0.0f, std::min(len, reach));  // the reach is negative outside the arena

    // The rectangle holds half extents: a length of 10 gives 5, or about 7.07 when slanted.
    _hitRect.y = length / 2 * stretch;  // a slanted ray is stretched whichever way it points
    _hitDir = Normalized(onGround);

    Vector3 scale = GetNode().LocalScale();
    // The picture is viewSize.y tall at scale 1, so a length of 11.5 on a height of 23 gives 0.5.
    scale.y = length / viewSize.y;
    GetNode().SetLocalScale(scale);
    // The inverse scale keeps the spark's size while the ray stretches. The check avoids dividing
    // by a length near zero.
    if (fireworks && scale.y > leastScale) fireworks->SetLocalScale({baseScale / scale.y, 1, 1});
}

void EnemyRay::onChangeLine(float angle, const Shooter& shooter) {
    if (shooter.Serial() == shooterSerial) adjustAngle -= static_cast<float>(lineNo) * angle;
}

void EnemyRay::Swing(float delta) {
    if (std::abs(adjustAngle) < leastSwing) return;
    const float most = adjustSpeed * delta * static_cast<float>(lineNo);
    const float step = Clamp(adjustAngle, -most, most);
    adjustAngle -= step;
    rotationAngle += step;
}

void EnemyRay::PlayLoopAni() {
    isHiding = false;
    PlayAnimation(rayAnimator, "jiguangshexian_3_xunhuan");
}

void EnemyRay::PlayHideAni() {
    // Logic calls this in each of the last frames; the flag keeps the clip from restarting.
    if (isHiding) return;
    isHiding = true;
    PlayAnimation(rayAnimator, "jiguangshexian_3_jieshu");
}

}  // namespace horde
