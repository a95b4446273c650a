/// The game's one typeface: its measures, and its letters drawn into the atlas when first needed.
#pragma once

#include <map>
#include <memory>

#include <SDL_ttf.h>

#include "desktop/render/Atlas.h"

namespace horde {

struct GlyphKey {
    char32_t character = 0;
    int size = 0;  // pixels
    bool bold = false;
    bool italic = false;
    int outline = 0;  // above 0, this is the rim of that many pixels, not the letter

    auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it
};

struct Glyph {
    Rect area;  // pixels from the pen's place on the baseline; empty for a blank
    AtlasRegion region;
};

class GlyphCache {
public:
    static constexpr const char* fontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    /// Shares of the font size.
    static constexpr float ascent = 0.95f;
    static constexpr float lineHeight = 1.2f;

    explicit GlyphCache(Atlas& atlas);
    ~GlyphCache();

    /// As a share of the font size. It is the same at every size, so that the window's size never changes a wrap.
    float Advance(char32_t character, bool bold);
    const Glyph& Get(GlyphKey key);
    void Clear() { glyphs.clear(); }

private:
    void Select(GlyphKey key);
    Glyph Rasterise(GlyphKey key);

    Atlas& atlas;
    TTF_Font* font = nullptr;
    std::map<char32_t, float> advances;
    std::map<GlyphKey, Glyph> glyphs;
};

}  // namespace horde
