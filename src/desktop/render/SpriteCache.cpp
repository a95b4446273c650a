/*
 * Picks a power of two for the zoom asked for and rasterises the sprite's SVG at that level once.
 * The file is parsed, its gradients are rewritten and the text is handed to SDL_image from memory.
 * The region returned covers just the part of the picture that the sprite fills.
 */
#include "desktop/render/SpriteCache.h"

#include <sstream>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace horde {
namespace {

constexpr float unnoticedStretch = 1.1f;
/// Pixels beyond which a sprite is stretched rather than rasterised larger.
constexpr float largestEnlargement = 1024;

/// A gradient that is placed by its shape's box may be given in shares, but the rasteriser takes those for pixels.
void WriteSharesAsPercentages(pugi::xml_node gradient) {
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) {
        pugi::xml_attribute attribute = gradient.attribute(name);
        // A share of 0.25 becomes 25%; what ParseFloat declines stays as written.
        if (const auto share = ParseFloat(attribute.value())) attribute = (FloatText(*share * 100) + "%").c_str();
    }
}

std::string ReadSvg(const Path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (!parsed) Fail("{}: {}", file.string(), parsed.description());
    // SVG places a gradient by its shape's box unless told otherwise, so those without the
    // attribute are included.
    for (const pugi::xpath_node& found :
         document.select_nodes("(//linearGradient | //radialGradient)[not(@gradientUnits = 'userSpaceOnUse')]")) {
        WriteSharesAsPercentages(found.node());
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace

const AtlasRegion& SpriteCache::Get(const Sprite* sprite, float zoom) {
    if (!sprite) return atlas.White();
    const float side = std::max(sprite->size.x, sprite->size.y);
    // Takes the lowest level that needs no more than the unnoticed stretch: zoom 2.1 gives level
    // 1, and 2.3 gives level 2. The loop then lowers it for big sprites: a side of 300 at level 3
    // would be 2400 pixels, so it ends at level 1 with 600.
    int level = Clamp(CeilToInt(std::log2(zoom / unnoticedStretch)), lowestLevel, highestLevel);
    while (level > 0 && std::ldexp(side, level) > largestEnlargement) --level;

    std::optional<AtlasRegion>& region = sprites[sprite][level - lowestLevel];
    if (!region) {
        // White is stored before the attempt, so a faulty file is not read again at every draw.
        region = atlas.White();
        Guarded([&] { region = Rasterise(*sprite, level); }, [&] { return "sprite " + sprite->name; });
    }
    return *region;
}

AtlasRegion SpriteCache::Rasterise(const Sprite& sprite, int level) {
    const float side = std::max(sprite.size.x, sprite.size.y);
    // One pixel is held back so that rounding up cannot pass the largest side.
    const float scale = std::min(std::ldexp(1.0f, level), (Atlas::largestSide - 1) / side);
    const glm::ivec2 asked(CeilToInt(sprite.size.x * scale), CeilToInt(sprite.size.y * scale));

    const std::string svg = ReadSvg(sprite.file);
    // The stream reads the string in place, so the string must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const Bitmap bitmap =
        Bitmap::FromSurface(stream ? IMG_LoadSizedSVG_RW(stream.get(), asked.x, asked.y) : nullptr, sprite.name);
    if (std::max(bitmap.Size().x, bitmap.Size().y) > Atlas::largestSide) Fail("{} is too large", sprite.name);
    AtlasRegion region = atlas.Add(bitmap);

    // The picture keeps its proportions and hangs from the top left corner, so it may not fill its last pixels.
    const Vector2 fit = Vector2(asked) / sprite.size;
    // A sprite of 100 by 30 at level -3 asks for 13 by 4 pixels but fills 13 by 3.9.
    const Vector2 filled = sprite.size * std::min(fit.x, fit.y) / static_cast<float>(Atlas::pageSize);
    region.uv = Rect::FromSize({region.uv.min.x, region.uv.max.y - filled.y}, filled);
    return region;
}

}  // namespace horde
