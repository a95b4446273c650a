/*
 * Runs a ground circle by its age: it grows until `scaleTime`, can hurt from then until
 * `lifeTime`, and is then destroyed. Each frame first updates the drawing, then the position, and
 * last picks the phase. During the warning it also keeps asking its living master to show the area
 * skill.
 */
#include "monsters/hazards/AreaHurt.h"

#include "battle/enemy/Enemy.h"
#include "data/skills/SkillParam.h"
#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "framework/Util.h"

namespace horde {

HORDE_COMPONENT(AreaHurt);

void AreaHurt::InitParam(Enemy& monster, const ParamMap& p) {
    SetMaster(monster, p.Value(SkillParam::hitRate), AttackAt::Hit);
    curScale = initSize = p.Value(SkillParam::warnSize1);
    targetSize = p.Value(SkillParam::warnSize2);
    scaleTime = p.Value(SkillParam::warnTime);
    followMonster = p.Value(SkillParam::followMonster) == 1;
    followPlayer = p.Value(SkillParam::followPlayer) == 1;
    endFollowTime = p.Value(SkillParam::endFollowTime);
    lifeTime = p.Value(SkillParam::et) - p.Value(SkillParam::st);
    isPlayAni = p.Value(SkillParam::playAni) > 0;
    isHurt = false;
    Collision = false;
    // This is a radius, fixed at once from the final diameter: a `warnSize2` of 6 gives 3, however
    // small the circle is still drawn.
    _size = targetSize / 2;

    imgArea->GetNode().SetActive(true);
    imgArea->GetNode().SetLocalScale(targetSize);
    Extension::LocalRotationX(GetNode(), 0);
    // With neither flag set, the circle stays where it was created.
    if (followPlayer) {
        _position = MasterTarget();
    } else if (followMonster) {
        _position = MasterPosition();
    }
}

void AreaHurt::Advance(float delta) {
    Grow(delta);
    if (followPlayer) {
        // Once the time is up the circle stays put, even if `followMonster` is set too, because
        // this branch is still the one taken.
        if (liveTime < endFollowTime) _position = MasterTarget();
    } else if (followMonster) {
        _position = MasterPosition();
    }

    // The end is tested first, so a life no longer than the warning never turns harmful.
    if (liveTime >= lifeTime) {
        imgArea->GetNode().SetActive(false);
        Destroy();
    } else if (liveTime > scaleTime) {
        Collision = true;
    } else if (Enemy* monster = LivingMaster(); monster && isPlayAni) {
        monster->ShowAreaHurtSkill(lifeTime, scaleTime);
    }
}

// Growing from 1 to 4 in 1.5 seconds adds 2 per second, so a frame of 0.1 seconds adds 0.2.
void AreaHurt::Grow(float delta) {
    // Without a warning it would grow infinitely fast; a negative one shrinks it, and the clamp still holds it.
    const float grown = scaleTime != 0 ? curScale + (targetSize - initSize) / scaleTime * delta : targetSize;
    curScale = Util::Clamp(grown, initSize, targetSize);
    imgArea->GetNode().SetLocalScale(curScale);
}

void AreaHurt::OnHeroContact() {
    if (!std::exchange(isHurt, true)) HurtHero();
}

}  // namespace horde
