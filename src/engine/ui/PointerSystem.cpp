/*
 * Turns each frame's pointer state into events for the nodes under it. `Update` finds the
 * front-most graphic, then updates the hover chain, and lets a drag, a release and a press follow
 * in that order. `Press` fixes which nodes the gesture belongs to, and `Move` and `Release` keep
 * using them wherever the pointer goes. Targets are held as handles, and `Deliver` accepts null,
 * so a step without a target does nothing.
 */
#include "engine/ui/PointerSystem.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

constexpr float dragThreshold = 10;  // pixels

PointerState ReadPointer(const Input& input) {
    if (input.touches.empty()) {
        constexpr Key button = Key::MouseButton;
        return {input.mousePosition, input.Pressed(button), input.Released(button), input.Held(button)};
    }
    // Only the first finger counts, and while there is one the mouse is ignored. In the frame
    // where it ends it is released and no longer held.
    const auto [id, position, phase] = input.touches.front();
    return {position, phase == TouchPhase::Began, phase == TouchPhase::Ended, phase != TouchPhase::Ended};
}

PointerHandler* HandlerOf(Component& component, PointerPhase phase) {
    // Components and handlers are unrelated bases, so only a dynamic cast finds one from the
    // other.
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && component.IsRunning() && handler->Handles(phase) ? handler : nullptr;
}

bool Catches(const CanvasItem& item, Vector2 point) {
    const Graphic& graphic = *item.graphic;
    if (!graphic.raycastTarget || (item.clip && !item.clip->Contains(point))) return false;
    // The world box rules out an element that is scaled to nothing, all of whose points map to its pivot.
    if (!graphic.GetRect().WorldRect().Contains(point) || !graphic.GetRect().ContainsScreenPoint(point)) return false;
    // Filters count from the graphic's own node up to the root, and a single refusal lets the
    // pointer through.
    for (const Node* node = &graphic.GetNode(); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            if (filter && component->IsRunning() && !filter->IsRaycastLocationValid(point)) return false;
        }
    }
    return true;
}

}  // namespace

PointerSystem& PointerSystem::Current() {
    return Engine::Current().GetPointers();
}

void PointerSystem::Update(const Input& input) {
    pointer = ReadPointer(input);
    // A new touch may land far from the last one, so a press starts with no movement rather than a
    // jump.
    event.delta = pointer.pressed ? Vector2() : pointer.position - event.position;
    event.position = pointer.position;
    event.wheel = input.wheel;
    // With an idle pointer the raycast is skipped, so the hover doesn't change when elements move
    // under a pointer at rest.
    if (!pointer.pressed && !pointer.released && !down && event.delta == Vector2() && event.wheel == 0) return;

    event.hit = FrontMost(event.position);
    Hover(event.hit.Get());
    if (down && event.delta != Vector2()) Move();
    // Before `Press`, so that a release and a new press in one frame close the old gesture first.
    if (down && pointer.released) Release();
    if (pointer.pressed) Press();
    // Catches a press and release within one frame, when `down` was not yet set above, and a hold
    // that ended without a release being reported.
    if (down && !pointer.held) Release();
    // A lifted finger hovers over nothing, unlike a mouse.
    if (pointer.released && !input.touches.empty()) Hover(nullptr);
    if (event.wheel != 0) Deliver(FindHandler(event.hit.Get(), PointerPhase::Wheel), PointerPhase::Wheel, event);
}

std::vector<Graphic*> PointerSystem::RaycastAll(Vector2 screenPoint) {
    CollectCanvasItems(items);
    std::vector<Graphic*> hits;
    // The list runs from back to front, so walking it in reverse meets the front-most graphic
    // first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (Catches(*item, screenPoint)) hits.push_back(item->graphic);
    }
    return hits;
}

Node* PointerSystem::FrontMost(Vector2 screenPoint) {
    CollectCanvasItems(items);
    const auto catches = [screenPoint](const CanvasItem& item) { return Catches(item, screenPoint); };
    const auto hit = std::find_if(items.rbegin(), items.rend(), catches);
    return hit == items.rend() ? nullptr : &hit->graphic->GetNode();
}

Node* PointerSystem::FindHandler(Node* node, PointerPhase phase) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (HandlerOf(*component, phase)) return node;
        }
    }
    return nullptr;
}

void PointerSystem::Deliver(Node* node, PointerPhase phase, const PointerEvent& event) {
    using H = PointerHandler;
    // In the order of PointerPhase.
    static constexpr std::array hooks = {&H::OnPointerEnter, &H::OnPointerExit, &H::OnPointerDown, &H::OnPointerUp,
                                         &H::OnPointerClick, &H::OnBeginDrag,   &H::OnDrag,        &H::OnEndDrag,
                                         &H::OnWheel,        &H::OnGrab};
    // The index and the size read anew each round keep the walk valid if a handler adds components
    // to the node.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        if (PointerHandler* handler = HandlerOf(component, phase)) {
            Guarded([&] { (handler->*hooks[EnumValue(phase)])(event); }, [&] { return component.Describe(); });
        }
    }
}

void PointerSystem::Hover(Node* node) {
    // The front entry is the hit node, and the rest follows from it, so comparing that one is
    // enough.
    if (node ? !hovered.empty() && hovered.front() == node : hovered.empty()) return;
    std::vector<Handle<Node>> now;
    for (; node; node = node->Parent()) now.emplace_back(node);
    const std::vector<Handle<Node>> before = std::exchange(hovered, now);
    const auto notify = [this](const auto& these, const auto& except, PointerPhase phase) {
        for (const Handle<Node>& one : these) {
            // Nodes in both chains hear nothing: moving between two buttons of one panel exits the
            // first and enters the second, while the panel stays hovered.
            if (std::ranges::find(except, one.Get(), &Handle<Node>::Get) == except.end())
                Deliver(one.Get(), phase, event);
        }
    };
    notify(before, now, PointerPhase::Exit);
    notify(now, before, PointerPhase::Enter);
}

void PointerSystem::Press() {
    down = true;
    dragging = false;
    event.pressPosition = event.position;
    Node* hit = event.hit.Get();
    // All three targets are found before anything is delivered, so what a handler does to the tree
    // can't change the choice.
    clicked = FindHandler(hit, PointerPhase::Click);
    dragged = FindHandler(hit, PointerPhase::Drag);
    pressed = FindHandler(hit, PointerPhase::Down);
    // Without a handler for Down, the click's node counts as pressed and so still gets its Up.
    if (!pressed) pressed = clicked;
    Deliver(pressed.Get(), PointerPhase::Down, event);
    Deliver(dragged.Get(), PointerPhase::Grab, event);
}

void PointerSystem::Move() {
    if (!dragged) return;
    if (!dragging) {
        // A movement of (6, 8) is exactly 10 pixels and starts the drag. The first Drag follows in
        // the same frame but carries only that frame's delta, not the whole way from the press.
        if (Distance(event.position, event.pressPosition) < dragThreshold) return;
        dragging = true;
        Deliver(dragged.Get(), PointerPhase::BeginDrag, event);
        // The drag takes the press over: the pressed element gets its Up early and no click. If
        // one node is both pressed and dragged it keeps the press, and may still be clicked on
        // release.
        if (pressed.Get() != dragged.Get()) {  // as when a list scrolls under a button
            clicked = nullptr;
            Deliver(std::exchange(pressed, nullptr).Get(), PointerPhase::Up, event);
        }
    }
    Deliver(dragged.Get(), PointerPhase::Drag, event);
}

void PointerSystem::Release() {
    down = false;
    Deliver(pressed.Get(), PointerPhase::Up, event);
    // `Update` has refreshed the hit, so this compares where the pointer is now. Two nulls also
    // match, and then nothing is delivered.
    if (clicked == FindHandler(event.hit.Get(), PointerPhase::Click))
        Deliver(clicked.Get(), PointerPhase::Click, event);
    // EndDrag comes last, after Up and any click.
    if (dragging) Deliver(dragged.Get(), PointerPhase::EndDrag, event);
}

}  // namespace horde
