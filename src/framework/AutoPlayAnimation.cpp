/*
 * Runs one endless yoyo tween on the node's anchored position, from `from` to `to` and back.
 */
#include "framework/AutoPlayAnimation.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {

HORDE_COMPONENT(AutoPlayAnimation);

void AutoPlayAnimation::Show(Vector2 start, Vector2 end, float time) {
    from = start;
    to = end;
    // Without this, a second Show would leave the earlier endless tween pulling at the same
    // position.
    Clear();
    GetNode().SetActive(true);
    RectTransform& rect = GetNode().GetComponent<RectTransform>();
    rect.SetAnchoredPosition(from);
    Tween::AnchoredPosition(rect, to, time).SetLoops(Tween::forever, LoopStyle::Yoyo).SetEase(ease);
}

void AutoPlayAnimation::Clear() {
    Tween::KillAll(GetNode());
}

}  // namespace horde
