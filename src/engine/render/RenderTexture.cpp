/*
 * Reuses drawable pictures from a pool that the engine keeps, and passes blits on to the graphics
 * port.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/Engine.h"

namespace horde {

RenderTexture::RenderTexture(int width, int height) : width(std::max(width, 1)), height(std::max(height, 1)) {}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height) {
    std::vector<std::shared_ptr<RenderTexture>>& pool = Engine::Current().temporaryTextures;
    // The pool holds one pointer itself, so at a count of 1 no caller has the texture any more.
    const auto unused = [](const auto& texture) { return texture.use_count() == 1; };
    for (const auto& texture : pool) {
        // A request for 0 by 5 matches a pooled 1 by 5.
        if (unused(texture) && texture->width == std::max(width, 1) && texture->height == std::max(height, 1))
            return texture;
    }
    constexpr size_t mostKept = 8;  // resizing the window asks for ever new sizes
    // Textures in use stay, so the pool can grow past eight.
    if (pool.size() >= mostKept) std::erase_if(pool, unused);
    return pool.emplace_back(std::make_shared<RenderTexture>(width, height));
}

void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material, int pass) {
    Engine::Current().ports.graphics.Blit(source, destination, material, pass);
}

}  // namespace horde
