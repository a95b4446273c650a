/// A switch that a click turns over.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class Toggle : public Component, public PointerHandler {
public:
    Toggle() : PointerHandler{PointerPhase::Down, PointerPhase::Click} {}

    bool IsOn() const { return isOn; }
    /// A change raises `onValueChanged` at once.
    void SetIsOn(bool value);
    void SetIsOnSilently(bool value);

    void OnPointerClick(const PointerEvent&) override { SetIsOn(!isOn); }

    Signal<bool> onValueChanged;

    HORDE_MORE_FIELDS(Component, isOn, checkmark)

private:
    void OnBound() override { SetIsOnSilently(isOn); }

    bool isOn = false;
    Node* checkmark = nullptr;  // shown while on
};

}  // namespace horde
