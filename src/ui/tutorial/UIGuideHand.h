/// The tutorial's pointing hand, and the ring that glows at its tip in a steady rhythm of game time.
#pragma once

#include "engine/scene/Node.h"

namespace horde {

class Skeleton;

class UIGuideHand final : public Component {
public:
    /// Starts afresh with the hand from above (`up`) or from below. With `isLoop` it only puts off the next ring.
    void ShowHand(bool up, bool isLoop);

    Handle<Node> ringAni;
    Handle<Node> handAni;
    Handle<Node> bottomHandAni;
    bool isUp = true;

    HORDE_MORE_FIELDS(Component, ringAni, handAni, bottomHandAni, isUp)

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Restart();
    void ScheduleRing();

    Handle<Skeleton> ring;
    int cnt = 0;  // rings scheduled so far
    float curTime = 0;
    float handTime = 1;  // seconds of one beat
    float nextRingShwoTime = 0;
    float nextRingHideTime = 0;
};

}  // namespace horde
