/*
 * Sends a wave in a straight line whose direction is fixed at creation, so a target that moves
 * later is not followed. It ends with its life or at the first contact with the hero.
 */
#include "monsters/hazards/EnemyWaveBullet.h"

#include "data/skills/SkillParam.h"
#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(EnemyWaveBullet);

void EnemyWaveBullet::InitParam(Enemy& monster, const ParamMap& p) {
    SetMaster(monster, p.Value(SkillParam::hitRate), AttackAt::Creation);
    lifeTime = p.Value(SkillParam::lifeTime);
    const float size = p.Value(SkillParam::barrageSize);
    const Vector3 direction = Normalized(MasterTarget() - MasterPosition());
    velocity = direction * p.Value(SkillParam::flySpeed);
    collisionStyle = ECollisionStyle::Rect;
    // These are half extents matching the picture: size 2 is drawn 2 wide and 1 long, and stored
    // as 1 and 0.5.
    _hitRect = {size / 2, size / 4, 0};
    _hitDir = Vector2(direction);

    root->SetLocalScale(size);
    AimAt(_position + direction, *root);
    spSize->GetNode().SetActive(ShowsOutlines());
}

void EnemyWaveBullet::Advance(float delta) {
    if (liveTime > lifeTime) return Destroy();
    _position += velocity * delta;
}

void EnemyWaveBullet::OnHeroContact() {
    HurtHero();
    Destroy();
}

}  // namespace horde
