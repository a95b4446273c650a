/// Draws a sprite in its node's xy plane, about the sprite's pivot. Without a sprite it draws nothing.
#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace horde {

class SpriteRenderer final : public Drawable {
public:
    SpriteRenderer() : Drawable(Kind::Sprite) {}

    /// The drawn size in units, before the node's scale. The sprite's own until it is set.
    Vector2 Size() const { return size ? *size : sprite ? sprite->WorldSize() : Vector2(); }
    void SetSize(Vector2 value) { size = value; }

    HORDE_MORE_FIELDS(Drawable, size)

private:
    std::optional<Vector2> size;
};

}  // namespace horde
