/*
 * Creates up to `total` monsters around the present boss, at most one for each Tick and spaced by
 * `interval`.
 */
#include "battle/level/BossSkillWave.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "engine/core/Random.h"

namespace horde {

void BossSkillWave::Tick(float dt) {
    if (count >= total) return;
    // With the timer at 1 and ticks of 0.25 it reaches 0 on the fourth, and the fifth creates.
    if (timer > 0) {
        timer -= dt;
        return;
    }
    timer = interval;
    // Counted even when Create finds no boss, so such a turn is lost.
    ++count;
    Create();
}

void BossSkillWave::Create() const {
    EntityManager& entities = GameContext::Entity();
    if (!entities.nowBoss) return;
    const float radius = Random::Range(entities.nowBoss->Size(), distance);
    const Vector2 place =
        Vector2(entities.nowBoss->Position()) + Rotated(Vector2(radius, 0), Random::Range(0.0f, 360.0f));
    entities.CreateMonster(id, *_rush, nullptr, Vector3(place, 0), MoveType::Player, Vector2(0), false, false);
}

}  // namespace horde
