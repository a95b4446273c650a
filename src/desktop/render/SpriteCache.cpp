#include "desktop/render/SpriteCache.h"

#include <SDL_image.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace horde {
namespace {

constexpr float unnoticedStretch = 1.1f;
/// Pixels beyond which a sprite is stretched rather than rasterised larger.
constexpr float largestEnlargement = 1024;

}  // namespace

const AtlasRegion& SpriteCache::Get(const Sprite* sprite, float zoom) {
    if (!sprite) return atlas.White();
    const float side = std::max(sprite->size.x, sprite->size.y);
    int level = Clamp(CeilToInt(std::log2(zoom / unnoticedStretch)), lowestLevel, highestLevel);
    while (level > 0 && std::ldexp(side, level) > largestEnlargement) --level;

    std::optional<AtlasRegion>& region = sprites[sprite][level - lowestLevel];
    if (!region) {
        region = atlas.White();
        Guarded([&] { region = Rasterise(*sprite, level); }, [&] { return "sprite " + sprite->name; });
    }
    return *region;
}

AtlasRegion SpriteCache::Rasterise(const Sprite& sprite, int level) {
    const float side = std::max(sprite.size.x, sprite.size.y);
    const float scale = std::min(std::ldexp(1.0f, level), (Atlas::largestSide - 1) / side);
    const glm::ivec2 asked(CeilToInt(sprite.size.x * scale), CeilToInt(sprite.size.y * scale));

    const std::string svg = ReadBytes(sprite.file);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const Bitmap bitmap =
        Bitmap::FromSurface(stream ? IMG_LoadSizedSVG_RW(stream.get(), asked.x, asked.y) : nullptr, sprite.name);
    if (std::max(bitmap.Size().x, bitmap.Size().y) > Atlas::largestSide) Fail("{} is too large", sprite.name);
    AtlasRegion region = atlas.Add(bitmap);

    // The picture keeps its proportions and hangs from the top left corner, so it may not fill its last pixels.
    const Vector2 fit = Vector2(asked) / sprite.size;
    const Vector2 filled = sprite.size * std::min(fit.x, fit.y) / static_cast<float>(Atlas::pageSize);
    region.uv = Rect::FromSize({region.uv.min.x, region.uv.max.y - filled.y}, filled);
    return region;
}

}  // namespace horde
