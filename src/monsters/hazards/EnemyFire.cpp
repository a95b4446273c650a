/*
 * Places a flame strip once, at creation, and then only waits for its life to end. Position and
 * direction are not updated afterwards, so the jet does not follow its monster.
 */
#include "monsters/hazards/EnemyFire.h"

#include "data/skills/SkillParam.h"
#include "engine/scene/Register.h"

namespace horde {
namespace {

constexpr float widthShare = 0.375f;  // of the length

}  // namespace

HORDE_COMPONENT(EnemyFire);

void EnemyFire::InitParam(Enemy& monster, Vector3 targetPos, const ParamMap& p) {
    SetMaster(monster, p.Value(SkillParam::hitRate), AttackAt::Hit);
    lifeTime = p.Value(SkillParam::lifeTime);
    const float size = p.Value(SkillParam::barrageSize);
    const Vector3 direction = Normalized(targetPos - MasterPosition());
    collisionStyle = ECollisionStyle::Rect;
    // These are half extents: a size of 8 makes a strip 3 wide and 8 long, stored as 1.5 and 4.
    _hitRect = {size * widthShare / 2, size / 2, 1};
    _hitDir = Vector2(direction);
    spFire->SetSize({size, size});

    const Vector3 start = MasterPosition() + direction * p.Value(SkillParam::radius);
    // Aiming comes before the move, because from `start` itself there would be no direction left
    // to aim in.
    AimAt(start, spFire->GetNode());  // with no radius it is drawn upward, wherever it hits
    _position = start;
}

void EnemyFire::Advance(float /*delta*/) {
    if (liveTime > lifeTime) Destroy();
}

}  // namespace horde
