/*
 * Flies a picture from the monster to the entity's own position, then creates a pool there and
 * destroys itself. The entity must already stand at the landing point when InitParam runs, because
 * direction and flight time are both derived from it. The skill's parameters are kept by pointer
 * and handed on to the pool.
 */
#include "monsters/hazards/AroundDuwu.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "data/skills/SkillParam.h"
#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "framework/Util.h"
#include "monsters/hazards/GroundPool.h"

namespace horde {

HORDE_COMPONENT(AroundDuwu);

void AroundDuwu::InitParam(float attack, const ParamMap& p, Vector3 enemyPos) {
    _attack = attack;
    skillParam = &p;
    const float flySpeed = p.Value(SkillParam::flySpeed);
    const Vector3 direction = Normalized(_position - enemyPos);
    velocity = direction * flySpeed;
    // A distance of 6 at speed 3 gives a flight of 2 seconds, so the picture arrives just as the
    // life ends.
    lifeTime = flySpeed > 0 ? Distance(enemyPos, _position) / flySpeed : 0;  // without a speed it would never land
    spWarn->GetNode().SetLocalScale(p.Value(SkillParam::barrageSize));

    const bool isDrop = GroundPool::IsDuwu(p);
    duye->GetNode().SetActive(isDrop);
    imgButter->GetNode().SetActive(!isDrop);
    if (isDrop) PlayAnimation(duye.Get(), "duye_fashe");

    const float angle = Util::GetAngle({1, 0, 0}, direction, {0, 0, GetNode().LocalScale().x > 0 ? 1 : -1});
    flying = isDrop ? &duye->GetNode() : &imgButter->GetNode();
    flying->SetPosition(enemyPos);
    // The angle is measured from the x axis, so the picture that is drawn upward needs a quarter
    // turn less.
    Extension::LocalRotationZ(*flying, isDrop ? angle : angle - 90);
}

void AroundDuwu::Advance(float delta) {
    if (liveTime < lifeTime) return flying->SetPosition(flying->Position() + velocity * delta);
    CreateDuwu();
    Destroy();
}

// Poison and fire pools take over the attack, a slowing pool gets 0, and any other kind leaves
// nothing behind.
void AroundDuwu::CreateDuwu() const {
    const ParamMap& p = Require(skillParam, "parameters of a blob");
    if (GroundPool::IsDuwu(p)) {
        Require(GameContext::Entity().CreateDuwu(_position), "pool in its template").InitParam(Attack(), p);
    } else if (GroundPool::KindOf(p) == GroundPool::Kind::Slow) {
        Require(GameContext::Entity().CreateReduceSpeedArea(_position), "pool in its template").InitParam(0, p);
    }
}

}  // namespace horde
