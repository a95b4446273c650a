/// The second base of a component that takes pointer events. An event goes to the nearest node, from the graphic that
/// was hit upward, that has a running handler for it.
#pragma once

#include <initializer_list>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace horde {

enum class PointerPhase { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel, Grab };

struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    float wheel = 0;
    Handle<Node> hit;  // the front-most graphic under the pointer
};

class PointerHandler {
public:
    bool Handles(PointerPhase phase) const { return phases >> static_cast<int>(phase) & 1; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the pressed element, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Only when released on the pressed element, and no other element took the press away by dragging.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}
    /// A press, told to the element that a drag would move, even when another element takes the press itself.
    virtual void OnGrab(const PointerEvent&) {}

protected:
    PointerHandler(std::initializer_list<PointerPhase> handled) {
        for (const PointerPhase phase : handled) phases |= 1u << static_cast<int>(phase);
    }
    ~PointerHandler() = default;

private:
    unsigned phases = 0;
};

}  // namespace horde
