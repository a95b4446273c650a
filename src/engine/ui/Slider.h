/// A value that the pointer sets by pressing or dragging along the node's rectangle, from left to right.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class RectTransform;

class Slider : public Component, public PointerHandler {
public:
    Slider() : PointerHandler{PointerPhase::Down, PointerPhase::Drag} {}

    /// From 0 to 1.
    float Value() const { return value; }
    /// A change raises `onValueChanged` at once.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> onValueChanged;

    HORDE_MORE_FIELDS(Component, value, fill)

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float value = 0;
    RectTransform* fill = nullptr;  // its right anchor follows the value
};

}  // namespace horde
