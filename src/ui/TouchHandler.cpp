/*
 * Forwards pointer events as signals, and keeps one flag so that an exit counts only after a
 * press.
 */
#include "ui/TouchHandler.h"

#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(TouchHandler);

TouchHandler::TouchHandler()
    : PointerHandler{PointerPhase::Down,      PointerPhase::Up,   PointerPhase::Exit,   PointerPhase::Click,
                     PointerPhase::BeginDrag, PointerPhase::Drag, PointerPhase::EndDrag} {}

TouchHandler& TouchHandler::get(Node& node) {
    auto* found = node.FindComponent<TouchHandler>();
    return found ? *found : node.Add<TouchHandler>();
}

void TouchHandler::OnPointerDown(const PointerEvent& event) {
    bDown = true;
    onDown.Raise(event.position);
}

void TouchHandler::OnPointerUp(const PointerEvent& event) {
    bDown = false;
    onUp.Raise(event.position);
}

void TouchHandler::OnPointerExit(const PointerEvent& event) {
    if (!bDown) return;
    onUp.Raise(event.position);
    // `bDown` stays set, so leaving again during the same press raises both signals again. This
    // one comes even if no drag had begun.
    onDragEnd.Raise(event, false);
}

void TouchHandler::clear() {
    // The drag signals have other argument types and cannot stand in this list.
    for (Signal<Vector2>* signal : {&onDown, &onMove, &onUp, &onClick}) signal->Clear();
}

}  // namespace horde
