/*
 * Runs a clock of its own against two deadlines, one to show the ring and one to hide it. ShowHand
 * sets both, and updates move each one on when the clock has reached it. Until the first ShowHand
 * the ring count is zero and updates do nothing.
 */
#include "ui/tutorial/UIGuideHand.h"

#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/managers/MainTimeManager.h"

namespace horde {
namespace {

constexpr float beatFromAbove = 1;
constexpr float beatFromBelow = 1.15f;
constexpr float beatsToFirstRing = 1.5f;
constexpr float beatsBetweenRings = 2;
constexpr float ringSeconds = 1.4f;

}  // namespace

HORDE_COMPONENT(UIGuideHand);

void UIGuideHand::OnCreate() {
    ring = &ringAni->GetComponent<Skeleton>();
}

void UIGuideHand::ShowHand(bool up, bool isLoop) {
    isUp = up;
    if (!isLoop) Restart();
    // This adds to the last show time in beats of handTime, so Restart has to reset both first.
    ScheduleRing();
    nextRingHideTime = nextRingShwoTime + ringSeconds;
}

void UIGuideHand::Restart() {
    Tween::KillAll(*ringAni);
    ringAni->SetActive(false);
    nextRingShwoTime = curTime = 0;
    cnt = 0;
    handTime = isUp ? beatFromAbove : beatFromBelow;
    if (handAni) handAni->SetActive(isUp);
    if (bottomHandAni) bottomHandAni->SetActive(!isUp);
}

void UIGuideHand::ScheduleRing() {
    nextRingShwoTime += (cnt == 0 ? beatsToFirstRing : beatsBetweenRings) * handTime;
    ++cnt;
}

void UIGuideHand::OnUpdate() {
    if (cnt == 0) return;
    curTime += AppContext::Time().deltaTime();
    if (curTime >= nextRingShwoTime) {
        ringAni->SetActive(true);
        ring->ClearAnimation();
        ring->SetAnimation("glow", false);
        ScheduleRing();
    }
    if (curTime >= nextRingHideTime) {
        ringAni->SetActive(false);
        // The next showing is already scheduled by now. From above, the ring shows at 1.5 s, hides
        // at 2.9, shows at 3.5 and hides at 4.9.
        nextRingHideTime = nextRingShwoTime + ringSeconds;
    }
}

}  // namespace horde
