/*
 * Moves a content rectangle within its parent, the viewport, by dragging, wheel, fling and spring.
 * Pointer events move the content at once and add up the movement in `pushedBy`; `OnLateUpdate`
 * turns that sum into a velocity, or lets the content coast when nobody pushes it. Listeners are
 * told after that, once a frame at most. Positions are the content's anchored positions, and
 * `Travel` gives their range.
 */
#include "engine/ui/ScrollRect.h"

#include <glm/common.hpp>

#include "engine/Clock.h"
#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float springStiffness = 16;   // per second
constexpr float restSpeed = 5;          // units a second
constexpr float restDistance = 0.5f;    // units
constexpr float flingMemory = 0.05f;    // seconds of the drag that make up a fling's speed
constexpr float longestStretch = 0.5f;  // share of the viewport

/// How far the content follows a pull past the edge: less and less, and never as far as `limit`.
float Stretch(float pull, float limit) {
    // With a limit of 100, a pull of 100 moves the content 50 and a pull of 300 moves it 75.
    return pull * limit / (limit + std::abs(pull));
}

float PullBehind(float stretch, float limit) {
    // The inverse of `Stretch`: 50 at a limit of 100 gives back 100. The floor of 1 keeps the
    // divisor positive when the stretch reaches the limit.
    return stretch * limit / std::max(limit - std::abs(stretch), 1.0f);
}

/// One step of a critically damped spring toward 0, which it never crosses.
void Spring(float& stretch, float& speed, float seconds) {
    // The exact solution for the time step rather than an approximation, so a long frame can't
    // make the spring overshoot or blow up.
    const float drift = (speed + springStiffness * stretch) * seconds;
    const float decay = std::exp(-springStiffness * seconds);
    const float next = (stretch + drift) * decay;
    speed = (speed - springStiffness * drift) * decay;
    // A change of sign or a distance under `restDistance` ends the motion at exactly 0, which
    // hands the axis back to coasting.
    const bool arrived = next * stretch <= 0 || std::abs(next) < restDistance;
    stretch = arrived ? 0 : next;
    if (arrived) speed = 0;
}

}  // namespace

HORDE_COMPONENT(ScrollRect);

ScrollRect::ScrollRect()
    : PointerHandler{PointerPhase::Grab, PointerPhase::BeginDrag, PointerPhase::Drag, PointerPhase::EndDrag,
                     PointerPhase::Wheel} {}

RectTransform& ScrollRect::Viewport() const {
    return Require(content->GetNode().Parent(), "viewport").GetComponent<RectTransform>();
}

Rect ScrollRect::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Vector2 pivot = content->Pivot();
    // The point in the viewport from which the content's anchored position is measured.
    const Vector2 origin = view.min + view.Size() * glm::mix(content->AnchorMin(), content->AnchorMax(), pivot);
    // Content that is shorter than the viewport rests at the side that its pivot names.
    const Vector2 size = glm::max(content->Size() * Vector2(content->GetNode().LocalScale()), view.Size());
    // For a viewport 100 high and content 300 high, with anchors and pivot at the top, y runs from
    // 0, showing the top, to 200, showing the bottom.
    const Vector2 highest = view.min - origin + size * pivot;
    return {highest - (size - view.Size()), highest};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vector2 gone = travel.max - content->AnchoredPosition();
    // 0 is left and bottom, 1 is right and top. An axis without room reports left or top and
    // avoids a division by zero.
    return {travel.Width() > 0 ? gone.x / travel.Width() : 0, travel.Height() > 0 ? gone.y / travel.Height() : 1};
}

void ScrollRect::SetNormalizedPosition(float value, Axis axis) {
    const Rect travel = Travel();
    Vector2 position = content->AnchoredPosition();
    // From `max` to `min`, because content moves left to show its right end, and down to show its
    // top.
    position[axis] = Lerp(travel.max[axis], travel.min[axis], value);
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    content->SetAnchoredPosition(position);
}

void ScrollRect::MoveTo(Vector2 position) {
    // Setting a position places all nested rectangles again, so an unchanged one is skipped.
    if (position != content->AnchoredPosition()) SetContentAnchoredPosition(position);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // `OnDisable` clears the flag in the middle of a drag; later movements are then ignored.
    if (!dragging) return;
    const RectTransform& viewport = Viewport();
    // In the viewport's units, so that the content keeps up with the pointer at any canvas scale:
    // 30 pixels at scale 1.5 are 20 units.
    const Vector2 step = viewport.ScreenToLocal(event.position) - viewport.ScreenToLocal(event.position - event.delta);
    const Rect travel = Travel();
    // Step by step from where the content is, so that its owner may shift it in the middle of a drag.
    Vector2 position = content->AnchoredPosition();
    for (const Axis axis : {X, Y}) {
        if (!Scrolls(axis)) continue;
        const auto inside = [&](float value) { return Clamp(value, travel.min[axis], travel.max[axis]); };
        const float limit = std::max(viewport.Size()[axis] * longestStretch, 1.0f);
        const float edge = inside(position[axis]);
        // Undoes the stretch, adds the step to the raw pull and stretches again. At a limit of
        // 100, content 50 past the edge has a pull of 100; a step of 20 makes it 120, which shows
        // as about 54.5.
        const float pulledTo = edge + PullBehind(position[axis] - edge, limit) + step[axis];
        position[axis] = inside(pulledTo) + (elastic ? Stretch(pulledTo - inside(pulledTo), limit) : 0);
    }
    pushedBy += position - content->AnchoredPosition();
    MoveTo(position);
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (!horizontal && !vertical) return;
    // The wheel turns one axis only, the vertical one when both scroll.
    const Axis axis = vertical ? Y : X;
    const Rect travel = Travel();
    const float step = event.wheel * (axis == Y ? -wheelStep : wheelStep);
    Vector2 position = content->AnchoredPosition();
    position[axis] = Clamp(position[axis] + step, travel.min[axis], travel.max[axis]);
    // The whole step counts even when the edge stops the content, so that listeners can still tell
    // the direction from the velocity.
    pushedBy[axis] += step;
    wheeled = true;
    MoveTo(position);
}

void ScrollRect::OnLateUpdate() {
    const float seconds = Clock::UnscaledDeltaTime();
    // The time is a divisor below, so a frame without any is left out.
    if (!content || seconds <= 0) return;
    const Vector2 pushSpeed = std::exchange(pushedBy, {}) / seconds;
    if (wheeled) {
        velocity = pushSpeed;
    } else if (dragging) {
        // A frame of 0.01 seconds moves the velocity a fifth of the way to the latest speed.
        // Holding still lets it fade, so a release after a pause gives no fling.
        velocity = Lerp(velocity, pushSpeed, Clamp01(seconds / flingMemory));
    } else {
        Coast(seconds);
    }
    AnnounceChange();
    // The listeners have seen which way the wheel turned; it starts no fling.
    if (std::exchange(wheeled, false)) StopMovement();
}

void ScrollRect::Coast(float seconds) {
    const Rect travel = Travel();
    Vector2 position = content->AnchoredPosition();
    for (const Axis axis : {X, Y}) {
        if (!Scrolls(axis)) continue;
        float& speed = velocity[axis];
        const float edge = Clamp(position[axis], travel.min[axis], travel.max[axis]);
        // Past an edge the spring takes over, starting with the speed that the fling still had.
        if (float stretch = position[axis] - edge; elastic && stretch != 0) {
            Spring(stretch, speed, seconds);
            position[axis] = edge + stretch;
            continue;
        }
        // The rate is the share of speed left after one second, whatever the frame rate: 0.25
        // leaves half after half a second.
        speed *= std::pow(Clamp01(decelerationRate), seconds);
        if (!inertia || std::abs(speed) < restSpeed) speed = 0;
        const float coasted = position[axis] + speed * seconds;
        // Elastic content may run past the edge here, and the spring catches it in the next frame.
        position[axis] = elastic ? coasted : Clamp(coasted, travel.min[axis], travel.max[axis]);
        if (position[axis] != coasted) speed = 0;
    }
    MoveTo(position);
}

void ScrollRect::AnnounceChange() {
    const Vector2 position = content->AnchoredPosition();
    // Content that grows without moving changes its normalized position too, so the room is
    // compared as well.
    const Vector2 room = content->Size() - Viewport().Size();
    if (position == announcedPosition && room == announcedRoom) return;
    // Stored before raising, so a move made by a listener is announced in the next frame.
    announcedPosition = position;
    announcedRoom = room;
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::OnDisable() {
    // Nothing of an interrupted gesture carries over to when the component runs again.
    dragging = wheeled = false;
    pushedBy = velocity = {};
}

}  // namespace horde
