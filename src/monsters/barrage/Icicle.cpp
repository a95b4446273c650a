/*
 * Times one icicle of a trail by its own age. InitParam works out three ages from the icicle's
 * place in the trail, and Logic compares liveTime with them to move from warning through waiting
 * and standing to the end. Collision stays off until the icicle stands, and isHurt limits it to
 * one hit.
 */
#include "monsters/barrage/Icicle.h"

#include <fmt/core.h>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "engine/core/Random.h"
#include "engine/scene/Register.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

constexpr float radius = 0.3f;
constexpr float lastWarningSeconds = 0.1f;
constexpr float standingSeconds = 1.5f;
constexpr float hidingSeconds = 0.333f;  // the end of the standing time

}  // namespace

HORDE_COMPONENT(Icicle);

void Icicle::InitProp(const SetupArgs& /*o*/) {
    isHurt = false;
    liveTime = 0;
    Collision = false;
}

void Icicle::InitParam(const Drop& drop) {
    _attack = drop.attack;
    _size = radius;
    hitRate = drop.hitRate;
    phase = Phase::Waiting;
    // The result runs from 1 to 3 and picks the clip: look 2 at place 1 gives 1.
    iconIndex = (drop.iconIndex + drop.count) % looks + 1;
    // Later icicles warn for a shorter time, which makes the warnings end together. With four
    // icicles 0.2 seconds apart, the first warns for 0.7 seconds and the fourth, dropped 0.6
    // later, for 0.1.
    warnTime = lastWarningSeconds + static_cast<float>(drop.maxCount - drop.count) * drop.interval;
    // The sum is the same for the whole trail, 0.7 in that example, so the strikes keep the
    // spacing of the drops.
    waitTime = warnTime + static_cast<float>(drop.count - 1) * drop.interval;
    iceTime = waitTime + standingSeconds;

    const bool isMirrored = Random::Range(0.0f, 1.0f) < 0.5f;
    animator->GetNode().SetLocalScale({isMirrored ? -1 : 1, 1, 1});
    animator->GetNode().SetActive(false);
    spWarn->GetNode().SetActive(false);
}

void Icicle::Logic(float delta) {
    liveTime += delta;
    spWarn->GetNode().SetActive(liveTime <= warnTime);
    if (liveTime <= warnTime || liveTime <= waitTime) return;

    if (liveTime <= iceTime - hidingSeconds) {
        // The phase check starts the clip once, though this branch runs in each standing frame.
        if (phase == Phase::Waiting) Enter(Phase::Shown, "chuxian");
        Collision = true;
    } else if (liveTime <= iceTime) {
        if (phase == Phase::Shown) Enter(Phase::Hiding, "jieshu");
    } else {
        animator->GetNode().SetActive(false);
        Destroy();
    }
}

void Icicle::Enter(Phase next, std::string_view clipEnding) {
    phase = next;
    animator->GetNode().SetActive(true);
    PlayAnimation(animator.Get(), fmt::format("Boss_VFX_bingci_0{}_{}", iconIndex, clipEnding));
}

void Icicle::SyncArea() {
    MyArea().playerTriggers.push_back(this);
}

void Icicle::OnTrigger(Entity& other) {
    if (isHurt || !other.IsPlayer()) return;
    isHurt = true;
    GameContext::Entity().Hero().AddDamage(ToInt(Attack() * hitRate), PlayerDamageType::None);
}

}  // namespace horde
