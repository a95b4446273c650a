/*
 * Flies a pickup to the hero in two phases once `isFly` is set. It first backs away with changing
 * speed, then turns and accelerates toward him until it arrives, when it is destroyed and
 * GetGameTool does the collecting. The hero's position is read again each tick, so the flight
 * follows him.
 */
#include "battle/pickups/GameTool.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

// Squared, so the distance itself is 0.1.
constexpr float sqrArrivalDistance = 0.01f;

}  // namespace

void GameTool::InitProp(const SetupArgs& /*o*/) {
    isFly = false;
    isReturn = true;
    backSpeed = GameConfig::PickBackSpeed;
    flySpeed = GameConfig::PickSpeed;
}

bool GameTool::CheckCollision(Entity& other) {
    if (!other.IsPlayer()) Fail("{} can be picked up only by the hero", Describe());
    if (!checkHit(other, static_cast<Player&>(other).PickDistance)) return false;
    OnTrigger(other);
    return true;
}

void GameTool::OnTrigger(Entity& other) {
    if (other.IsPlayer()) isFly = true;
}

void GameTool::FlyGameTool(float delta) {
    if (!isFly || Destroyed()) return;
    const Vector3 hero = GameContext::Entity().Hero().Position();
    if (isReturn) {
        BackOff(hero, delta);
    } else if (!Approach(hero, delta)) {
        // Destroyed before collecting; the test at the top then keeps a later tick from collecting
        // twice.
        Destroy();
        return GetGameTool();
    }
    SyncPosition();
}

void GameTool::BackOff(Vector3 hero, float delta) {
    backSpeed += GameConfig::PickBackAddSpeed * delta;
    // Turns round once the speed is used up, which requires `PickBackAddSpeed` to be negative.
    isReturn = backSpeed > 0;
    if (isReturn) _position += Normalized(_position - hero) * backSpeed * delta;
}

bool GameTool::Approach(Vector3 hero, float delta) {
    const Vector3 toHero = hero - _position;
    if (SqrLength(toHero) < sqrArrivalDistance) return false;
    flySpeed += GameConfig::PickAddSpeed * delta;
    const Vector3 next = _position + Normalized(toHero) * flySpeed * delta;
    // A step past the hero reverses the remaining vector: 1 away with a step of 1.5 leaves -0.5, a
    // negative product, and counts as arrival.
    const bool overshoots = Dot(toHero, hero - next) < 0;
    if (!overshoots) _position = next;
    return !overshoots;
}

}  // namespace horde
