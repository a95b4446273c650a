/// Says where each character lies in a picture of glyphs. A template gives it beside the picture's sprite.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace horde {

struct BitmapFont {
    struct Glyph {
        int width = 0;
        int height = 0;
        Rect uv;  // 0 to 1 across the picture, from its bottom left corner
    };

    /// One character, in UTF-8. All zeros when the font lacks it.
    Glyph GetGlyph(std::string_view character) const;

    Vector2 pictureSize{1};
    /// By character: x, y, width and height in pixels, from the picture's top left corner as in its file.
    OrderedMap<std::string, Vector4> glyphs;

    HORDE_FIELDS(pictureSize, glyphs)
};

}  // namespace horde
