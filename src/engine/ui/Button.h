/// Raises a signal when a graphic on or below its node is clicked.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class Button : public Component, public PointerHandler {
public:
    Button() : PointerHandler{PointerPhase::Down, PointerPhase::Click} {}

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
    bool interactable = true;

    HORDE_MORE_FIELDS(Component, interactable)
};

}  // namespace horde
