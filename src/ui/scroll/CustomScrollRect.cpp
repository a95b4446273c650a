/*
 * The direction of a drag is judged once, when it begins, and the later drag events and the wheel
 * follow that choice. Events across this view's own direction are delivered to the view of the
 * same kind above it; the others, and all of them when there is no such view, go to the base
 * class.
 */
#include "ui/scroll/CustomScrollRect.h"

#include "engine/scene/Register.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"

namespace horde {

HORDE_COMPONENT(CustomScrollRect);

void CustomScrollRect::OnCreate() {
    // Starts at the parent, so that the view cannot find itself.
    if (const Node* above = GetNode().Parent()) m_Parent = above->FindInParents<CustomScrollRect>();
    // A view that scrolls both ways counts as horizontal.
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

bool CustomScrollRect::HandOver(PointerPhase phase, const PointerEvent& event) const {
    if (!m_Parent || m_BeginDragDirection == m_Direction) return false;
    PointerSystem::Deliver(&m_Parent->GetNode(), phase, event);
    return true;
}

void CustomScrollRect::OnBeginDrag(const PointerEvent& event) {
    // A tie is vertical: (3, -3) counts as steep, (4, -3) does not.
    const bool steep = std::abs(event.delta.x) <= std::abs(event.delta.y);
    m_BeginDragDirection = steep ? Direction::Vertical : Direction::Horizontal;
    if (!HandOver(PointerPhase::BeginDrag, event)) ScrollRect::OnBeginDrag(event);
}

void CustomScrollRect::OnDrag(const PointerEvent& event) {
    if (!HandOver(PointerPhase::Drag, event)) ScrollRect::OnDrag(event);
}

void CustomScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!HandOver(PointerPhase::EndDrag, event)) ScrollRect::OnEndDrag(event);
}

void CustomScrollRect::OnWheel(const PointerEvent& event) {
    if (!HandOver(PointerPhase::Wheel, event)) ScrollRect::OnWheel(event);
}

}  // namespace horde
