/*
 * Places the node's active children row by row by writing their anchored positions, which are
 * relative to the top left corner, with y growing negative downward. Inner grids are arranged
 * before their cell is measured, so heights settle from the inside out in one call.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Register.h"
#include "engine/ui/RectTransform.h"

namespace horde {
namespace {

/// `corner` is measured from the parent's top left corner.
void PutTopLeftAt(RectTransform& cell, Vector2 corner) {
    const Vector2 topLeft(0, 1);
    // Read before the anchors change, because the size of a stretched cell depends on them.
    const Vector2 size = cell.Size();
    if (cell.AnchorMin() != topLeft || cell.AnchorMax() != topLeft) {
        cell.SetAnchorMin(topLeft);
        cell.SetAnchorMax(topLeft);
        cell.SetSizeDelta(size);
    }
    // A 100 by 40 cell with a centred pivot and its corner at (10, -10) goes to (60, -30).
    const Vector2 position = corner + (cell.Pivot() - topLeft) * size;
    if (position != cell.AnchoredPosition()) cell.SetAnchoredPosition(position);
}

}  // namespace

HORDE_COMPONENT(GridLayout);

void GridLayout::Arrange() {
    Vector2 corner(padding.x, -padding.y);
    float rowHeight = 0;
    int column = 0;
    for (const Node* child : GetNode().Children()) {
        auto* cell = child->FindComponent<RectTransform>();
        if (!cell || !child->ActiveSelf()) continue;
        if (auto* inner = child->FindComponent<GridLayout>(); inner && inner->Enabled()) inner->Arrange();
        if (column == std::max(columns, 1)) {
            corner = {padding.x, corner.y - rowHeight - spacing.y};
            rowHeight = 0;
            column = 0;
        }
        PutTopLeftAt(*cell, corner);
        corner.x += cell->Size().x + spacing.x;
        rowHeight = std::max(rowHeight, cell->Size().y);
        ++column;
    }

    auto& own = GetNode().GetComponent<RectTransform>();
    // `corner.y` is negative here. Two rows of 40 with spacing 5 and padding 10 leave it at -55,
    // so the height is 40 + 55 + 10 = 105.
    const float height = rowHeight - corner.y + padding.y;
    if (fitHeight && own.Size().y != height) own.SetSize({own.Size().x, height});
}

}  // namespace horde
