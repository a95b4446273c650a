/*
 * Turns each character into one quad from the font, placed from left to right, and aligns the line
 * once its full width is known.
 */
#include "ui/text/ImageText.h"

#include <span>

#include "engine/scene/Register.h"

namespace horde {
namespace {

/// Takes the first character, with all its bytes, off a text that is not empty.
std::string_view TakeCharacter(std::string_view& text) {
    // In UTF-8 the bytes after the first have the form 10xxxxxx. The search starts at the second
    // byte, so at least one is taken and the caller's loop ends.
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    const std::string_view character(text.begin(), std::find_if_not(text.begin() + 1, text.end(), continues));
    text.remove_prefix(character.size());
    return character;
}

}  // namespace

HORDE_COMPONENT(ImageText);

void ImageText::PopulateMesh(std::vector<ImageQuad>& quads) const {
    if (!activeSprite() || !font) return Image::PopulateMesh(quads);

    // The list may already hold quads, which the alignment must not shift.
    const size_t first = quads.size();
    float pen = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const BitmapFont::Glyph glyph = font->GetGlyph(TakeCharacter(rest));
        const int wholeHalf = glyph.height / 2;  // so that glyphs stay on the pixels
        const auto halfHeight = static_cast<float>(wholeHalf);
        const float left = std::exchange(pen, pen + static_cast<float>(glyph.width));
        quads.push_back({{{left, -halfHeight}, {pen, halfHeight}}, glyph.uv});
    }

    const float shift = align == TextAlign::Right ? pen : align == TextAlign::Center ? pen / 2 : 0;
    for (ImageQuad& quad : std::span(quads).subspan(first)) {
        quad.area.min.x -= shift;
        quad.area.max.x -= shift;
    }
}

}  // namespace horde
