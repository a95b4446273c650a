/*
 * Computes a node's local position from its anchors, pivot and parent's rectangle, and passes
 * changes down to its children. The setters go through `Change`, which ends in `Place`. Moves made
 * directly on the node are not reported; they are read back as the difference from `placedAt`.
 */
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include "engine/scene/Node.h"

namespace horde {

Vector2 RectTransform::AnchoredPosition() const {
    return placed ? position + (Vector2(GetNode().LocalPosition()) - placedAt) : position;
}

Vector2 RectTransform::Size() const {
    // With anchors from 0 to 1 in a parent 400 wide, a `size` of -20 gives a width of 380.
    return parent && anchorMin != anchorMax ? size + parent->Size() * (anchorMax - anchorMin) : size;
}

Rect RectTransform::LocalRect() const {
    const Vector2 whole = Size();
    return Rect::FromSize(-pivot * whole, whole);
}

Rect RectTransform::WorldRect() const {
    const auto [min, max] = LocalRect();
    // Starts inside out, so that the first corner replaces both limits.
    Rect box{Vector2(infinity), Vector2(-infinity)};
    for (const Vector2& corner : {min, max, Vector2(min.x, max.y), Vector2(max.x, min.y)}) {
        const Vector2 world(GetNode().TransformPoint({corner, 0}));
        box = {glm::min(box.min, world), glm::max(box.max, world)};
    }
    return box;
}

Vector2 RectTransform::ScreenToLocal(Vector2 pixels) const {
    return Vector2(GetNode().InverseTransformPoint({pixels, 0}));
}

void RectTransform::OnParentChanged() {
    if (!placed) return;
    // It keeps its anchored position in the new parent, unless the move itself placed the node.
    const Vector2 local(GetNode().LocalPosition());
    const bool movedWithIt = local != placedAt;
    placed = false;
    Place();
    if (movedWithIt) SetAnchoredPosition(position + local - placedAt);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    // Takes in any direct move of the node before `placed` is cleared; otherwise `Place` would
    // lose it. The new value comes after, as `field` may be `position` itself.
    position = AnchoredPosition();
    placed = false;
    field = value;
    Place();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Written directly, since the call below places the node with both values.
    size = max - min;
    SetAnchoredPosition(min + size * pivot);
}

void RectTransform::Place() {
    Node& self = GetNode();
    position = AnchoredPosition();
    parent = self.Parent() ? self.Parent()->FindComponent<RectTransform>() : nullptr;
    placedAt = position;
    if (parent) {
        const Rect outer = parent->LocalRect();
        // The reference point lies between the anchors at the pivot's share: anchors 0.25 and 0.75
        // with pivot 0.5 give the parent's middle.
        placedAt += outer.min + outer.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    }
    placed = true;
    self.SetLocalPosition({placedAt, self.LocalPosition().z});
    // Children depend on this rectangle's size and pivot. The descent stops at a child without a
    // RectTransform.
    for (const Node* child : self.Children()) {
        if (auto* inner = child->FindComponent<RectTransform>()) inner->Place();
    }
}

}  // namespace horde
