/*
 * Gives a render texture its OpenGL texture and framebuffer on the first request, and the same
 * pair afterwards.
 */
#include "desktop/render/DrawTarget.h"

namespace horde {

const DrawTarget& DrawTarget::Of(const RenderTexture& texture) {
    if (!texture.storage) {
        auto target = std::make_unique<DrawTarget>();
        BindSmooth(GL_TEXTURE_2D, target->pixels);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Width(), texture.Height());
        // Only the read binding is used, so the framebuffer being drawn to stays bound.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer.Id());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->pixels.Id(), 0);
        texture.storage = std::move(target);
    }
    return static_cast<const DrawTarget&>(*texture.storage);
}

}  // namespace horde
