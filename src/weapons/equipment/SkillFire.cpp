/*
 * Burns for the row's life time, with its flames' speed matched to it, and slows the monsters it
 * hits.
 */
#include "weapons/equipment/SkillFire.h"

#include <algorithm>

#include "battle/enemy/Enemy.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "framework/Debug.h"

namespace horde {

HORDE_COMPONENT(SkillFire);

void SkillFire::OnCreate() {
    ps = GetNode().FindAllInChildren<Particles>();
}

void SkillFire::InitProp(const SetupArgs& o) {
    EquipBullet::InitProp(o);
    fire = o.Get<Fire>(0);

    float longest = 0;
    for (const Particles* flames : ps) longest = std::max(longest, flames->duration);
    // All flames share the speed that fits the longest: durations of 1 and 2 in a life of 4 both
    // run at 0.5.
    for (Particles* flames : ps) flames->simulationSpeed = SpeedToSpanLife(longest);
}

void SkillFire::HandleHit(Enemy& enemy, int64_t damage) {
    // Comes before the return, so the wait until the next hit is noted even when the fire has no
    // slowing to give.
    EquipBullet::HandleHit(enemy, damage);
    if (fire.duration <= 0) return;
    enemy.AddDeBuff(EDeBuffType::ReduceSpeed, {fire.slow, fire.duration});
    Debug::LogError("减速{}=={}", fire.slow, fire.duration);
}

}  // namespace horde
