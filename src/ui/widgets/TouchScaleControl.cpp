/*
 * Turns mouse or touch input into the position and scale of a panel, and offers the same input as
 * static queries. Each update goes either to Pinch, when two fingers are down and neither has just
 * landed or lifted, or to Drag. Both work from a remembered state: Pinch from the last finger
 * distance, Drag from an anchor that pairs a pointer position with a panel position. That state
 * has to be renewed whenever a finger lands or lifts, or the panel would jump. A desktop has no
 * second finger, so there the panel can only be dragged.
 */
#include "ui/widgets/TouchScaleControl.h"

#include "engine/ports/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float minSize = 1;
constexpr float maxSize = 2;
constexpr float maxPosX = 2250;  // the panel's size at scale 1
constexpr float maxPosY = 1250;
constexpr float tapSlop = 1;  // pixels
constexpr float referenceWidth = 1080;
constexpr float referenceHeight = 1920;
constexpr std::string_view seeThroughName = "miss";

bool OnDesktop() {
    return Input::Current().desktop;
}

const std::vector<Touch>& Fingers() {
    return Input::Current().touches;
}

bool FingerHas(size_t finger, TouchPhase phase) {
    return !OnDesktop() && finger < Fingers().size() && Fingers()[finger].phase == phase;
}

// Also true for a finger that is not there and on a desktop, which is what lets Drag go on with
// the mouse.
bool FingerRests(size_t finger) {
    return !FingerHas(finger, TouchPhase::Began) && !FingerHas(finger, TouchPhase::Ended);
}

Vector2 FirstFinger() {
    return Fingers().empty() ? Vector2() : Fingers().front().position;
}

// Needs two touches, as `at` throws otherwise; the callers check for the second finger first.
float FingerDistance() {
    return Distance(Fingers().at(0).position, Fingers().at(1).position);
}

float ScreenMiddleX() {
    return static_cast<float>(Input::Current().screenSize.x) / 2;
}

Vector3 ToReference(Vector2 pixels) {
    const Vector2 screen(Input::Current().screenSize);
    const bool narrow = screen.x / screen.y < referenceWidth / referenceHeight;
    // Takes the larger of the two factors, so neither side of the screen comes out below the
    // reference. A 1440 by 3200 screen is narrow and gets 1080 / 1440 = 0.75, which makes it 1080
    // by 2400; a 1536 by 2048 one gets 0.9375 and becomes 1440 by 1920.
    return {pixels * (narrow ? referenceWidth / screen.x : referenceHeight / screen.y), 0};
}

bool IsWithin(const Node* node, const Node& top) {
    return node && (node == &top || IsWithin(node->Parent(), top));
}

/// From front to back.
std::vector<Node*> HitsOn(const Node& canvas, const std::optional<Vector2>& position) {
    std::vector<Node*> hits;
    const Vector2 point = position.value_or(Vector2(TouchScaleControl::GetNumPos()));
    // The raycast answers for all canvases, so hits outside this one are dropped while the order
    // is kept.
    for (const Graphic* graphic : PointerSystem::Current().RaycastAll(point)) {
        if (IsWithin(&graphic->GetNode(), canvas)) hits.push_back(&graphic->GetNode());
    }
    return hits;
}

}  // namespace

HORDE_COMPONENT(TouchScaleControl);

bool TouchScaleControl::GetClick() {
    return OnDesktop() ? Input::Current().Pressed(Key::MouseButton) : FingerHas(0, TouchPhase::Began);
}

bool TouchScaleControl::GetClickUp() {
    return OnDesktop() ? Input::Current().Released(Key::MouseButton) : FingerHas(0, TouchPhase::Ended);
}

bool TouchScaleControl::GetClickAlways() {
    return OnDesktop() ? Input::Current().Held(Key::MouseButton) : !Fingers().empty();
}

bool TouchScaleControl::GetDoubleClick() {
    return FingerHas(1, TouchPhase::Began);
}

bool TouchScaleControl::GetDoubleClickUp() {
    return GetDoubleClickAlways() && (FingerHas(0, TouchPhase::Ended) || FingerHas(1, TouchPhase::Ended));
}

bool TouchScaleControl::GetDoubleClickAlways() {
    return !OnDesktop() && Fingers().size() >= 2;
}

bool TouchScaleControl::ClickLeftScreen() {
    return GetClickAlways() && GetNumPos().x < ScreenMiddleX();
}

bool TouchScaleControl::ClickRightScreen() {
    return GetClickAlways() && GetNumPos().x > ScreenMiddleX();
}

Vector3 TouchScaleControl::GetNumPos() {
    return {OnDesktop() ? Input::Current().mousePosition : FirstFinger(), 0};
}

Vector3 TouchScaleControl::GetMousePos() {
    return ToReference(Input::Current().mousePosition);
}

Vector3 TouchScaleControl::GetHandPos() {
    return ToReference(FirstFinger());
}

Vector3 TouchScaleControl::GetPos() {
    return OnDesktop() ? GetMousePos() : GetHandPos();
}

bool TouchScaleControl::GetTouch(Node& target, bool getAll, const std::optional<Vector2>& position) {
    for (const Node* hit : HitsOn(target.Root(), position)) {
        // Compares names, not nodes, so another element of the same name counts as the target.
        // With hits "miss", "A", "B" and the target "B", the search passes "miss" and fails at
        // "A", unless `getAll` is set.
        if (hit->Name() == target.Name()) return true;
        if (!getAll && hit->Name() != seeThroughName) return false;
    }
    return false;
}

bool TouchScaleControl::GetTouchAnything(Node& target, const std::optional<Vector2>& position) {
    return GetCanvasTouch(target.Root(), position) != nullptr;
}

Node* TouchScaleControl::GetCanvasTouch(const Node& canvas, const std::optional<Vector2>& position) {
    const std::vector<Node*> hits = HitsOn(canvas, position);
    return hits.empty() ? nullptr : hits.front();
}

void TouchScaleControl::OnStart() {
    rect = &GetNode().GetComponent<RectTransform>();
    canvasRect = &GetNode().Root().GetComponent<RectTransform>();
    scale = 1;
    // Half the shorter side of the canvas: at 1080 by 1920 that is 540, so spreading the fingers
    // by 54 adds 0.1 to the scale.
    minSizeChange = 0.5f * std::min(canvasRect->Size().x, canvasRect->Size().y);
}

void TouchScaleControl::OnDisable() {
    scale = 1;
    mapmove = false;  // the release will not be seen
    GetNode().SetLocalScale(1);
    // OnStart sets rect, so a panel that is disabled before it has none.
    if (rect) rect->SetAnchoredPosition({});
}

void TouchScaleControl::OnUpdate() {
    if (!canvasRect) return;
    // Taken as the second finger lands, so that the first Pinch does not measure against the
    // distance of an earlier one.
    if (GetDoubleClick()) lastHandDistance = FingerDistance();
    if (GetDoubleClickUp()) LiftFinger();
    if (GetDoubleClickAlways() && FingerRests(0) && FingerRests(1)) {
        Pinch();
    } else {
        Drag();
    }
}

void TouchScaleControl::LiftFinger() {
    const bool firstLifted = FingerHas(0, TouchPhase::Ended);
    if (firstLifted && FingerHas(1, TouchPhase::Ended)) {
        canchange = true;
        mapmove = false;
    }
    // Anchors at the finger that stays. The pinch may have moved both finger and panel since the
    // old anchor, and Drag would make up that difference in one leap.
    AnchorDrag(Fingers()[firstLifted ? 1 : 0].position);
}

void TouchScaleControl::Pinch() {
    const float distance = FingerDistance();
    // The exchange stores the new distance, so spread is the change since the last reading and not
    // since the pinch began.
    const float spread = distance - std::exchange(lastHandDistance, distance);
    // The bounds are tested before the step, which may end a little beyond them.
    if (spread < 0 ? scale >= minSize : scale <= maxSize) scale += spread / minSizeChange;
    // The node still has the old scale here, which is how shrinking is noticed. Shrinking narrows
    // the slack, so the panel may have to be pulled back; MoveNear already reckons with the new
    // scale.
    if (scale < GetNode().LocalScale().x) MoveNear();
    GetNode().SetLocalScale(scale);
}

void TouchScaleControl::AnchorDrag(Vector2 pointer) {
    lastclickpos = pointer;
    lastmappos = rect->AnchoredPosition();
}

void TouchScaleControl::Drag() {
    const Vector2 pointer(GetNumPos());
    if (GetClick()) {
        mapmove = true;
        AnchorDrag(pointer);
    }
    if (GetClickUp()) {
        canchange = true;
        mapmove = false;
    }
    if (!mapmove || !FingerRests(0)) return;

    // Stays false even if the pointer comes back to where it was pressed; only a release sets it
    // again.
    if (Distance(pointer, lastclickpos) > tapSlop) canchange = false;
    const Vector2 position = rect->AnchoredPosition();
    const Vector2 slack = Slack();
    // Measured from the anchor rather than from the last frame, so after pushing past a bound the
    // pointer must first come back by the excess before the panel follows.
    Vector2 step = lastmappos + (pointer - lastclickpos) - position;
    for (const int axis : {0, 1}) {
        // Stops only movement further out, so a panel beyond its bound can still return. The test
        // precedes the step, which may therefore overshoot once.
        if (step[axis] < 0 ? position[axis] < -slack[axis] : position[axis] > slack[axis]) step[axis] = 0;
    }
    rect->SetAnchoredPosition(position + step);
}

Vector2 TouchScaleControl::Slack() const {
    // On a 1080 by 1920 canvas, scale 1 gives x (2250 - 1080) / 2 = 585 and y (1250 - 1920) / 2 =
    // -335; a negative value means that the panel is smaller than the view. At scale 2 they are
    // 1710 and 290.
    return (Vector2(maxPosX, maxPosY) * scale - canvasRect->Size()) / 2.0f;
}

void TouchScaleControl::MoveNear() {
    const Vector2 slack = Slack();
    Vector2 position = rect->AnchoredPosition();
    // Where the panel is smaller than the view both bounds can be broken, and the upper one wins.
    for (const int axis : {0, 1}) {
        position[axis] = position[axis] > slack[axis] ? slack[axis] : std::max(position[axis], -slack[axis]);
    }
    rect->SetAnchoredPosition(position);
}

}  // namespace horde
