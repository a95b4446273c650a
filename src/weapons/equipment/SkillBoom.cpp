/*
 * Sets up a blast whose clip is stretched over the row's life time, and which stops colliding long
 * before the picture ends.
 */
#include "weapons/equipment/SkillBoom.h"

#include "battle/enemy/Enemy.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Register.h"
#include "framework/Debug.h"

namespace horde {

HORDE_COMPONENT(SkillBoom);

void SkillBoom::InitProp(const SetupArgs& o) {
    constexpr std::string_view clip = "yanhua_bao_1";
    EquipBullet::InitProp(o);
    bonuses.exAttack += o.Get<Boom>(0).damage;
    frame = 0;
    PlayAnimation(a, clip, SpeedToSpanLife(Require(a, "blast animator").ClipLength(clip)));
}

void SkillBoom::UpdatePosition() {
    EquipBullet::UpdatePosition();
    // The first call makes frame 1 and leaves collision on; the second makes it 2 and turns it
    // off.
    if (++frame >= 2) Collision = false;
}

void SkillBoom::HandleHit(Enemy& enemy, int64_t damage) {
    Debug::LogError("伤害{}=={}", enemy.EntityId, damage);
}

}  // namespace horde
