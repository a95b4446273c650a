/// A node's rectangle in the interface, placed by anchors in its parent's rectangle. x runs right and y up.
/// The node's local position is the pivot, and stays consistent with the anchored position whichever is written.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class RectTransform final : public Component {
public:
    /// From the anchors' reference point to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value) { Change(position, value); }
    /// The size beyond the span of the anchors: the size itself when they coincide.
    Vector2 SizeDelta() const { return size; }
    void SetSizeDelta(Vector2 value) { Change(size, value); }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }

    /// The lower left corner from the lower anchor, and the upper right one from the upper anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - size * pivot; }
    Vector2 OffsetMax() const { return AnchoredPosition() + size * (1.0f - pivot); }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }

    Vector2 Size() const;
    void SetSize(Vector2 value) { SetSizeDelta(size + value - Size()); }
    /// In the node's own space.
    Rect LocalRect() const;
    /// The box around the four corners. Under a canvas, world space is screen pixels.
    Rect WorldRect() const;
    Vector2 ScreenToLocal(Vector2 pixels) const;
    bool ContainsScreenPoint(Vector2 pixels) const { return LocalRect().Contains(ScreenToLocal(pixels)); }

    HORDE_MORE_FIELDS(Component, anchorMin, anchorMax, pivot, position, size)

private:
    void OnBound() override { Place(); }
    void OnParentChanged() override;

    void Change(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    /// Moves the node, and its descendants, to where the anchors put them.
    void Place();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 position;
    Vector2 size;
    RectTransform* parent = nullptr;
    Vector2 placedAt;  // the local position that Place gave the node; any difference is a move made on the node
    bool placed = false;
};

}  // namespace horde
