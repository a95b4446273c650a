/*
 * Widens a ring frame by frame until it reaches its largest size, and holds it there until its
 * life ends. SetDiameter is the one place that changes the size, which keeps both hit radii, both
 * edge pictures and the effect in step.
 */
#include "monsters/hazards/EnemyRing.h"

#include "data/skills/SkillParam.h"
#include "engine/scene/Register.h"
#include "framework/Extension.h"

namespace horde {
namespace {

constexpr float ringWidth = 0.2f;     // the outer diameter less the inner
constexpr float effectScale = 0.22f;  // for each unit of the diameter

}  // namespace

HORDE_COMPONENT(EnemyRing);

void EnemyRing::InitParam(Enemy& monster, const ParamMap& p) {
    SetMaster(monster, p.Value(SkillParam::hitRate), AttackAt::Hit);
    lifeTime = p.Value(SkillParam::lifeTime);
    scaleSpeed = p.Value(SkillParam::scaleSpeed);
    maxSize = p.Value(SkillParam::maxSize);
    collisionStyle = ECollisionStyle::HollowCircular;
    SetDiameter(p.Value(SkillParam::barrageSize));
    Extension::LocalRotationX(GetNode(), 0);
}

void EnemyRing::Advance(float delta) {
    if (liveTime >= lifeTime) return Destroy();
    // The diameter is not stored; it is recovered from the outer hit radius.
    const float outer = 2 * _size;
    SetDiameter(outer >= maxSize ? maxSize : outer + scaleSpeed * delta);  // may overshoot for one frame
}

// An outer diameter of 3 gives an inner one of 2.8, radii of 1.5 and 1.4, and an effect scale of
// 0.66. The band stays 0.1 thick at every size.
void EnemyRing::SetDiameter(float outer) {
    const float inner = outer - ringWidth;
    _size = outer / 2;
    _hollowSize = inner / 2;
    imgRing1->SetSize({outer, outer});
    imgRing2->SetSize({inner, inner});
    ringAni->SetLocalScale(outer * effectScale);
}

}  // namespace horde
