/// One SVG picture. The engine knows only its measures; the renderer draws the file into an atlas when first needed.
#pragma once

#include "engine/core/Math.h"
#include "engine/io/Files.h"

namespace horde {

struct Sprite {
    static constexpr float pixelsPerUnit = 100;

    /// In the scene's units.
    Vector2 WorldSize() const { return size / pixelsPerUnit; }

    std::string name;  // "Atlas/name"
    Path file;
    Vector2 size;         // pixels: the SVG's width and height
    Vector2 pivot{0.5f};  // data-pivot="x,y", as shares from the bottom left corner
    float border = 0;     // data-border="n": pixels at each edge that keep their size when the picture is stretched
};

}  // namespace horde
