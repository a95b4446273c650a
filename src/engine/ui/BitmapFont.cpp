#include "engine/ui/BitmapFont.h"

#include "engine/core/Strings.h"

namespace horde {

BitmapFont::Glyph BitmapFont::GetGlyph(char32_t character) const {
    const Vector4* box = glyphs.Find(ToUtf8({&character, 1}));
    if (!box) return {};
    const Vector2 size(box->z, box->w);
    const Vector2 corner(box->x, pictureSize.y - box->y - size.y);
    return {ToInt(size.x), ToInt(size.y), {corner / pictureSize, (corner + size) / pictureSize}};
}

}  // namespace horde
