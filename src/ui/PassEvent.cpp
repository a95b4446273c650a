/*
 * Hands each pointer event of this element on to the next graphic under the pointer. The target is
 * looked up anew for each event, so a press and its release can reach different elements;
 * `clickThrough` remembers the one that took the press. A click is passed only to that same
 * element, and only when the pointer has hardly moved.
 */
#include "ui/PassEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerSystem.h"

namespace horde {
namespace {

constexpr float clickSlack = 10;  // pixels that the pointer may move between the press and the release

void Send(Node* node, PointerPhase phase, const PointerEvent& event) {
    PointerSystem::Deliver(PointerSystem::FindHandler(node, phase), phase, event);
}

}  // namespace

HORDE_COMPONENT(PassEvent);

PassEvent::PassEvent()
    : PointerHandler{PointerPhase::Down,      PointerPhase::Up,   PointerPhase::Exit,   PointerPhase::Click,
                     PointerPhase::BeginDrag, PointerPhase::Drag, PointerPhase::EndDrag} {}

void PassEvent::OnPointerDown(const PointerEvent& event) {
    clickThrough = nullptr;
    Pass(PointerPhase::Down, event);
}

void PassEvent::OnPointerClick(const PointerEvent& event) {
    onClick.Raise();
    Pass(PointerPhase::Click, event);
}

void PassEvent::OnPointerExit(const PointerEvent& event) {
    if (bPassExit) Pass(PointerPhase::Exit, event);
}

void PassEvent::Pass(PointerPhase phase, const PointerEvent& event) {
    // A delivery may lead back to this component; without the flag the two would call each other
    // without end.
    if (hasPassEvent) return;
    hasPassEvent = true;
    if (Node* target = FindBelow(event.position)) {
        Guarded([&] { PassTo(*target, phase, event); }, [this] { return Describe(); });
    }
    hasPassEvent = false;
    // The click is the last use of the remembered target, so it is forgotten even when nothing lay
    // below.
    if (phase == PointerPhase::Click) clickThrough = nullptr;
}

Node* PassEvent::FindBelow(Vector2 position) const {
    bool passedSelf = false;
    for (const Graphic* hit : PointerSystem::Current().RaycastAll(position)) {
        const bool isSelf = &hit->GetNode() == &GetNode();
        // With hits in the order A, this node, B, the answer is B. It is null when this node is
        // not hit or is the last one.
        if (passedSelf && !isSelf) return &hit->GetNode();
        passedSelf |= isSelf;
    }
    return nullptr;
}

void PassEvent::PassTo(Node& target, PointerPhase phase, const PointerEvent& event) {
    const bool isTap =
        clickThrough == &target && SqrLength(event.position - event.pressPosition) < clickSlack * clickSlack;
    // A move of (6, 7) pixels gives 85, below 100, and is a tap; (6, 8) gives exactly 100 and is
    // not.
    if (phase != PointerPhase::Click || isTap) Send(&target, phase, event);
    if (phase == PointerPhase::Down && !clickThrough) clickThrough = &target;
    // The element that took the press would otherwise stay pressed.
    if (phase == PointerPhase::Up && clickThrough && clickThrough != &target) {
        Send(clickThrough.Get(), PointerPhase::Exit, event);
    }
}

}  // namespace horde
