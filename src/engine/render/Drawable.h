/// The base of everything that is drawn, in the scene or the interface. These components are data: the renderer reads
/// them. In the scene, a higher order is drawn later; within one order, farther things first, then in tree order.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

struct Sprite;

enum class DrawStyle {
    Tint,   // the picture times the colour
    Flash,  // the colour's red blends the picture toward white; its other channels mean nothing
    Glow,   // as Tint, but added to what is behind
};
HORDE_ENUM_NAMES(DrawStyle, Tint, Flash, Glow)

class Drawable : public Component {
public:
    enum class Kind { Sprite, Mesh, Trail, Particles, Polyline, Graphic };

    explicit Drawable(Kind kind) : kind(kind) {}

    const Kind kind;
    const Sprite* sprite = nullptr;
    Color color;
    DrawStyle style = DrawStyle::Tint;
    int sortingOrder = 0;

    // Set by the skeleton that this is a part of.
    Color groupColor;
    int groupOrder = 0;

    HORDE_MORE_FIELDS(Component, sprite, color, style, sortingOrder)
};

}  // namespace horde
