/// The renderer's side of a render texture: its pixels, and the framebuffer through which they are drawn.
#pragma once

#include "desktop/render/Gl.h"
#include "engine/render/RenderTexture.h"

namespace horde {

class DrawTarget final : public RenderTexture::Storage {
public:
    /// Made at first use, which disturbs no binding but that of the active texture unit.
    static const DrawTarget& Of(const RenderTexture& texture);

    GlTexture pixels;
    GlFramebuffer framebuffer;
};

}  // namespace horde
