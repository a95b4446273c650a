/*
 * Turns a character's pixel box into a glyph's size and texture corners; an unknown character
 * gives an empty glyph.
 */
#include "engine/ui/BitmapFont.h"

namespace horde {

BitmapFont::Glyph BitmapFont::GetGlyph(std::string_view character) const {
    const Vector4* box = glyphs.Find(std::string(character));
    if (!box) return {};
    const Vector2 size(box->z, box->w);
    // Flips y: height 100, y 10 and size 20 give 70.
    const Vector2 corner(box->x, pictureSize.y - box->y - size.y);
    return {ToInt(size.x), ToInt(size.y), {corner / pictureSize, (corner + size) / pictureSize}};
}

}  // namespace horde
