/// On a canvas: masks the part of a very tall screen that lies above the layout, and pulls the panels down below it.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class RectTransform;

class LongScreenAdjust final : public Component {
public:
    /// Measures again and re-anchors the panels. The mask stays as it was made.
    void Adjust();
    static void Adjust(RectTransform& panel);

    Handle<RectTransform> topMask;  // a child; destroyed on a screen that needs none

    HORDE_MORE_FIELDS(Component, topMask)

private:
    void OnCreate() override;
};

}  // namespace horde
