/// Owners of OpenGL objects.
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace horde {

// The object is generated on construction and released on destruction, so a context must be
// current at both moments.
template <auto generate, auto release>
class GlObject {
public:
    GlObject() { generate(1, &id); }
    ~GlObject() { release(1, &id); }
    GlObject(const GlObject&) = delete;
    // The swap leaves the old object with the right-hand side, which releases it when it dies.
    // There is no move constructor, so an owner cannot be moved into a container.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the texture, and has it filtered bilinearly and clamped at its edges.
inline void BindSmooth(GLenum target, const GlTexture& texture) {
    // The filters belong to the texture, not to the unit, so setting them once lasts.
    glBindTexture(target, texture.Id());
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace horde
