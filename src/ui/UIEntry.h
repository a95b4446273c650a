/// The cover that hides a scene switch: a dark screen with a round hole that closes and opens, in real time.
/// An animation replaces the one that is running, but every callback still comes at its own time.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace horde {

class UIEntry final : public Component {
public:
    /// Closes the cover, always from fully open.
    void ShowEntryAni(Callback callback);
    /// Opens the cover and hides it. Calls back at once when it is hidden already.
    void HideEntryAni(Callback callback);

    Handle<RectTransform> imgHollow;

    HORDE_MORE_FIELDS(Component, imgHollow)

private:
    void Animate(float from, float to, Ease ease, Callback callback);

    Tween tween;
    float scaleX = 20;  // the scale at which the hole clears the screen
};

}  // namespace horde
