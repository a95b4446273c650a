/// Keeps its active children in rows from its top left corner down, each at its own size. A row is as tall as its
/// tallest child, so a grid of one column is a stack, and grids may stand inside each other.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class GridLayout final : public Component {
public:
    /// Runs at the end of every frame; call it to have the places at once.
    void Arrange();

    int columns = 1;
    Vector2 spacing;
    /// Left free on each side.
    Vector2 padding;
    /// Makes the node as tall as its rows, as the content of a ScrollRect must be.
    bool fitHeight = false;

    HORDE_MORE_FIELDS(Component, columns, spacing, padding, fitHeight)

private:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace horde
