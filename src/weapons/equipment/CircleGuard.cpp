/*
 * Builds the equipment's rings on EquipBullet: each set-up takes the row's values first, then adds
 * the growth, the clip and what the arguments bring. Follow() decides which way the position
 * flows. A ring that rides reads its position from its node in Logic; any other keeps its own and
 * writes it to the node.
 */
#include "weapons/equipment/CircleGuard.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Register.h"
#include "framework/Debug.h"

namespace horde {

HORDE_COMPONENT(Impulse);
HORDE_COMPONENT(RadiaGuard);
HORDE_COMPONENT(Storm);

void CircleGuard::InitProp(const SetupArgs& o) {
    EquipBullet::InitProp(o);
    // Growing from scale 1 to 3 in 2 seconds gives 1 a second. Without a life time it stays 0,
    // which also avoids dividing by zero.
    scaleSpeed = LifeTime() > 0 ? (Config().maxScale - Config().scale) / LifeTime() : 0;
    SetPlaySpeed();
}

void CircleGuard::SetPlaySpeed() {
    PlayAnimation(a, animationName(), SpeedToSpanLife(Require(a, "ring animator").ClipLength(animationName())));
}

void CircleGuard::Logic(float delta) {
    if (Follow()) _position = GetNode().Position();
    if (scaleSpeed > 0) SetScale(Scale() + scaleSpeed * delta);
    EquipBullet::Logic(delta);
}

void CircleGuard::UpdatePosition() {
    if (Follow()) {
        ComputeArea();
    } else {
        SyncArea();
    }
}

void CircleGuard::SyncPosition() {
    if (Follow()) {
        GetNode().SetLocalPosition({});
    } else {
        GetNode().SetPosition(_position);
    }
}

void CircleGuard::OnTrigger(Entity& other) {
    // A monster takes the usual hit; an enemy bullet is destroyed on touch. Only rings whose
    // DestroyOtherBullet() is true are entered by SyncArea among the triggers for enemy bullets.
    if (other.AsEnemy()) {
        EquipBullet::OnTrigger(other);
    } else if (other.IsEnemyBullet()) {
        other.Destroy();
    }
}

// Leaves out EquipBullet::HandleHit, so a row's interval starts no wait for another hit.
void CircleGuard::HandleHit(Enemy& /*enemy*/, int64_t damage) {
    Debug::LogError("伤害{}", damage);
}

void Impulse::InitProp(const SetupArgs& o) {
    // Must come first: it assigns exScale, attackRatio and _knockBack afresh, and the lines below
    // replace or add to them.
    CircleGuard::InitProp(o);
    const float attack = o.Get<float>(0);
    const ImPulse& impulse = o.Get<ImPulse>(1);
    bFollow = o.Get<bool>(2);
    // A negative attack keeps the hero's attack and the row's ratio; zero counts as an attack of
    // its own.
    if (attack >= 0) {
        attackRatio = impulse.ratio;
        _attack = attack;
    }
    exScale = impulse.range;  // shows from the first step of growth on
    attackRatio += GameContext::Entity().Hero().ExImpulseHurt();
    _knockBack += impulse.knock;
    Debug::Log("创建了脉冲");
}

void RadiaGuard::InitProp(const SetupArgs& o) {
    CircleGuard::InitProp(o);
    bMove = o.Get<bool>(0);
    if (!bMove) return;
    // EquipBullet::Logic ends only life times above 0, so -1 never runs out. The clip, stretched
    // to the row's life time until now, goes back to normal speed.
    SetLifeTime(-1);
    a->SetSpeed(1);
}

void RadiaGuard::InitExSize() {
    exScale = GameContext::Entity().Hero().ExRadiaSize();
}

float RadiaGuard::ExAttack() {
    return GameContext::Entity().Hero().EXRadiaDamage();
}

}  // namespace horde
