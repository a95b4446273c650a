/// The on-screen stick. Its base moves to wherever its area is pressed; WASD and the arrow keys push it too.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class RectTransform;
class TouchHandler;

class Joystick final : public Component {
public:
    /// Where it is pushed: of length 1, or zero at rest.
    Vector2 Direction() const;

    HORDE_MORE_FIELDS(Component, area, base, knob, reach)

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { touched = false; }

    void Drag(Vector2 pixels);

    TouchHandler* area = nullptr;
    RectTransform* base = nullptr;
    RectTransform* knob = nullptr;
    float reach = 70;  // how far the knob goes from the middle

    bool touched = false;
    Vector2 restPlace;   // the base's anchored position
    Vector2 pressPlace;  // in this node's space, as is the next
    Vector2 pull;
};

}  // namespace horde
