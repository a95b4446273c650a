/// Rasterises sprites into the atlas at about the size at which they are seen, in steps of a factor of two. They stay
/// crisp at any scale, and plain bilinear filtering is enough.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "desktop/render/Atlas.h"

namespace horde {

struct Sprite;

class SpriteCache {
public:
    explicit SpriteCache(Atlas& atlas) : atlas(atlas) {}

    /// `zoom` is screen pixels for one pixel of the sprite. No sprite gives plain white, and so does a faulty file,
    /// which is logged.
    const AtlasRegion& Get(const Sprite* sprite, float zoom);
    void Clear() { sprites.clear(); }

private:
    // A sprite is rasterised at 2 to the power of a level.
    static constexpr int lowestLevel = -3;
    static constexpr int highestLevel = 3;

    AtlasRegion Rasterise(const Sprite& sprite, int level);

    Atlas& atlas;
    std::unordered_map<const Sprite*, std::array<std::optional<AtlasRegion>, highestLevel - lowestLevel + 1>> sprites;
};

}  // namespace horde
