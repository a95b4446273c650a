/// Lets the pointer events of its element through to the element right below, so that a covering layer swallows none.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class PassEvent : public Component, public PointerHandler {
public:
    PassEvent();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { Pass(PointerPhase::Up, event); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { Pass(PointerPhase::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Pass(PointerPhase::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Pass(PointerPhase::EndDrag, event); }

    Signal<> onClick;
    Handle<Node> clickThrough;  // the element below that took the current press
    bool bPassExit = true;

    HORDE_MORE_FIELDS(Component, bPassExit)

private:
    void Pass(PointerPhase phase, const PointerEvent& event);
    void PassTo(Node& target, PointerPhase phase, const PointerEvent& event);
    Node* FindBelow(Vector2 position) const;

    bool hasPassEvent = false;  // a pass is running: an event that comes back is not passed again
};

}  // namespace horde
