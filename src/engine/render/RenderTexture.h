/// A picture that can be drawn into. Its pixels live with the renderer and go when the last owner lets go.
#pragma once

#include <memory>

#include "engine/ports/Ports.h"

namespace horde {

class RenderTexture {
public:
    /// Sizes below 1 become 1. Always filtered bilinearly.
    RenderTexture(int width, int height);

    /// From a pool, to which it returns when the last pointer to it is dropped.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    /// The renderer's own.
    struct Storage {
        virtual ~Storage() = default;
    };
    mutable std::unique_ptr<Storage> storage;

private:
    int width;
    int height;
};

void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr,
          int pass = GraphicsPort::allPasses);

}  // namespace horde
