/// Fills its rectangle with its sprite, keeping the sprite's border unstretched; without a sprite, with its colour.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace horde {

struct ImageQuad {
    Rect area;  // in the node's space
    Rect uv;    // 0 to 1 across the sprite
};

class Image : public Graphic {
public:
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    /// Appends what is to be drawn.
    virtual void PopulateMesh(std::vector<ImageQuad>& quads) const;

    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// Shown in place of `sprite` while it is set.
    const Sprite* overrideSprite = nullptr;
    /// Shrinks the picture to its own proportions inside the rectangle.
    bool preserveAspect = false;

    HORDE_MORE_FIELDS(Graphic, preserveAspect)
};

/// Appends `area` filled with a sprite, as nine quads when `borderSize` is above 0. `borderUv` is that border's share.
void AppendSliced(std::vector<ImageQuad>& quads, Rect area, float borderSize, Vector2 borderUv);

}  // namespace horde
