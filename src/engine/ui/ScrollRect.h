/// Moves a content rectangle inside its parent, the viewport: by drag and wheel, coasting after a fling and springing
/// back from beyond the edges. It runs on unscaled time, and needs a graphic that catches the pointer on or below it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace horde {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    /// Indexes a vector.
    enum Axis { X, Y };

    ScrollRect();

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const;

    /// 0 at the left and at the bottom, 1 at the right and at the top; beyond those while pulled past an edge.
    Vector2 NormalizedPosition() const;
    /// Also stops the movement along that axis.
    virtual void SetNormalizedPosition(float value, Axis axis);
    void StopMovement() { velocity = {}; }

    void OnGrab(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent&) override { dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(const PointerEvent& event) override;

    /// With the normalised position. Raised at most once a frame, after the content or its room has changed, and never
    /// from inside a setter: a listener may move the content.
    Signal<Vector2> onValueChanged;

    Handle<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// False stops the content dead at the edges.
    bool elastic = true;
    /// The share of a fling's speed that is left after one second.
    float decelerationRate = 0.135f;
    /// Units for one notch of the wheel.
    float wheelStep = 80;
    /// Units a second.
    Vector2 velocity;

    HORDE_MORE_FIELDS(Component, content, horizontal, vertical, inertia, elastic, decelerationRate, wheelStep)

protected:
    /// Every move by drag, wheel, inertia or spring goes through here.
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    bool Scrolls(Axis axis) const { return axis == X ? horizontal : vertical; }
    /// The anchored positions at which the content covers the viewport.
    Rect Travel() const;
    void MoveTo(Vector2 position);
    void Coast(float seconds);
    void AnnounceChange();

    bool dragging = false;
    bool wheeled = false;  // in this frame
    Vector2 pushedBy;      // by the pointer, in this frame
    Vector2 announcedPosition;
    Vector2 announcedRoom;
};

}  // namespace horde
