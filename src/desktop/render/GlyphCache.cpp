/*
 * Measures characters and draws them through one font handle, whose style, outline and size Select
 * sets before each measurement or drawing. Advances are taken at one fixed size and kept as shares
 * of it, while Get looks up a picture by its full key and has Rasterise make the missing ones. A
 * picture is cropped to its ink, framed and added to the atlas.
 */
#include "desktop/render/GlyphCache.h"

#include "engine/core/Error.h"

namespace horde {
namespace {

constexpr int measuringSize = 256;
constexpr int largestSize = 512;
constexpr int widestOutline = 64;
constexpr float boldExtraAdvance = 0.06f;

}  // namespace

GlyphCache::GlyphCache(Atlas& atlas) : atlas(atlas) {
    if (TTF_Init() == 0) font = TTF_OpenFont(fontFile, measuringSize);
    if (!font) Fail("cannot open the font {}: {}", fontFile, SDL_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
}

GlyphCache::~GlyphCache() {
    TTF_CloseFont(font);
    TTF_Quit();
}

float GlyphCache::Advance(char32_t character, bool bold) {
    // Both weights share an entry, because bold adds a fixed share: 128 of 256 pixels gives 0.5,
    // and 0.56 in bold.
    const auto [entry, added] = advances.try_emplace(character);
    if (added) {
        int advance = 0;
        Select({.size = measuringSize});
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / measuringSize;
    }
    return entry->second + (bold ? boldExtraAdvance : 0);
}

const Glyph& GlyphCache::Get(GlyphKey key) {
    // Clamping before the lookup lets sizes 600 and 900 share the entry for 512.
    key.size = Clamp(key.size, 1, largestSize);
    key.outline = Clamp(key.outline, 0, widestOutline);
    const auto found = glyphs.find(key);
    // Map entries stay in place, so a reference lasts until Clear, even when Rasterise adds
    // another entry through Get.
    return found != glyphs.end() ? found->second : glyphs.emplace(key, Rasterise(key)).first->second;
}

void GlyphCache::Select(GlyphKey key) {
    TTF_SetFontStyle(font, (key.bold ? TTF_STYLE_BOLD : 0) | (key.italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontOutline(font, key.outline);
    TTF_SetFontSize(font, key.size);
}

Glyph GlyphCache::Rasterise(GlyphKey key) {
    Select(key);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, key.character, {255, 255, 255, 255});
    if (!surface) return {};  // a character without width
    const Bitmap cell = Bitmap::FromSurface(surface, "a letter");
    const Rect ink = cell.InkBounds();
    if (ink.Width() == 0) return {};
    const Bitmap picture = cell.Part(glm::ivec2(ink.min), glm::ivec2(ink.Size())).Framed(1);
    const Vector2 size(picture.Size());

    Vector2 corner;
    if (key.outline > 0) {
        key.outline = 0;
        // The rim is centred on the plain letter: 6 pixels wider, it starts 3 further left.
        corner = Get(key).area.Center() - size * 0.5f;
    } else {
        int left = 0;
        TTF_GlyphMetrics32(font, key.character, &left, nullptr, nullptr, nullptr, nullptr);
        const Vector2 pen(-std::min(left, 0), cell.Size().y - TTF_FontAscent(font));
        // Takes back the margin of one pixel: ink from (3, 10) with the pen at (0, 12) gives (2,
        // -3).
        corner = ink.min - 1.0f - pen;
    }
    return {Rect::FromSize(corner, size), atlas.Add(picture)};
}

}  // namespace horde
