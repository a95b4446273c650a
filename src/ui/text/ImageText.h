/// One line of text in a bitmap font, along the line through its pivot. Its sprite is the font's picture; without a
/// sprite or a font it is a plain image.
#pragma once

#include "engine/ui/BitmapFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace horde {

class ImageText final : public Image {
public:
    void PopulateMesh(std::vector<ImageQuad>& quads) const override;

    std::optional<BitmapFont> font;
    std::string text;
    /// Whether the text starts at the pivot, is centred on it or ends at it.
    TextAlign align = TextAlign::Left;

    HORDE_MORE_FIELDS(Image, font, text, align)
};

}  // namespace horde
