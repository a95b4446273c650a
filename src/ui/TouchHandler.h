/// Reports presses, clicks and drags on its element, without any feedback of its own.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class TouchHandler : public Component, public PointerHandler {
public:
    TouchHandler();

    /// The node's component, added when it has none.
    static TouchHandler& get(Node& node);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Leaving while held counts as a release; the real release raises `onUp` again.
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event.position); }
    void OnBeginDrag(const PointerEvent& event) override { onDragBegin.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onMove.Raise(event.position); }
    void OnEndDrag(const PointerEvent& event) override { onDragEnd.Raise(event, true); }

    /// Removes the listeners of the four position events; those of the drag events stay.
    void clear();

    Signal<Vector2> onDown;
    Signal<Vector2> onMove;
    Signal<Vector2> onUp;
    Signal<Vector2> onClick;
    Signal<const PointerEvent&> onDragBegin;
    /// The flag is false when the pointer left the element, true when it was released.
    Signal<const PointerEvent&, bool> onDragEnd;

private:
    bool bDown = false;
};

}  // namespace horde
