/*
 * Turns node transforms and drawables' colours into vertex data, holds triangles back while the
 * state stays the same, and sends them to OpenGL together. SetState draws what waits before it
 * changes material or clip, the Add methods drop what falls outside the visible area, and Flush
 * draws the rest. Begin discards waiting triangles, so Flush has to come before the next target.
 */
#include "desktop/render/Batch.h"

#include <glm/common.hpp>

#include "desktop/render/DrawTarget.h"
#include "engine/scene/Node.h"

namespace horde {

Projection Projection::From(const Node& node) const {
    const Affine& world = node.LocalToWorld();
    // The basis vectors are directions and must not be shifted, so they go through a copy without
    // an origin.
    const Projection turn{x, y, z, {}};
    return {turn.Apply(world.basis[0]), turn.Apply(world.basis[1]), turn.Apply(world.basis[2]), Apply(world.origin)};
}

Paint Paint::Of(const Drawable& drawable, Color color) {
    const bool flashes = drawable.style == DrawStyle::Flash;
    const Color tint = flashes ? drawable.groupColor : color * drawable.groupColor;
    const float cover = drawable.style == DrawStyle::Glow ? 0 : 1;
    // Fading by the alpha premultiplies all four parts: plain white at alpha 0.5 becomes 0.5
    // throughout, while Glow keeps 0 as its last part.
    return Paint{{tint.r, tint.g, tint.b, cover}, flashes ? Clamp01(color.r) : 0}.Faded(tint.a);
}

Batch::Batch(const Atlas& atlas, Programs& programs) : atlas(atlas), programs(programs) {
    // The attribute pointers refer to the buffer bound here, at byte offsets 0, 8, 20 and 36.
    // Submit binds neither object again and relies on both staying bound.
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    GLuint location = 0;
    size_t offset = 0;
    for (const int floats : {2, 3, 4, 1}) {  // the members of Vertex
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
        offset += floats * sizeof(float);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batch::Begin(const RenderTexture* target, glm::ivec2 size) {
    vertices.clear();
    targetSize = size;
    material = nullptr;
    visible = {{}, Vector2(size)};
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? DrawTarget::Of(*target).framebuffer.Id() : 0);
    glViewport(0, 0, size.x, size.y);
}

void Batch::SetState(const Material* newMaterial, const std::optional<Rect>& clip) {
    Rect newVisible{{}, Vector2(targetSize)};
    if (clip) {
        newVisible.min = glm::clamp(clip->min, Vector2(), newVisible.max);
        // The clamped minimum is the lower bound, so a clip outside the target becomes empty, not
        // inverted: 120 to 150 on a width of 100 gives 100 to 100.
        newVisible.max = glm::clamp(clip->max, newVisible.min, newVisible.max);
    }
    if (newMaterial == material && newVisible == visible) return;
    // The waiting triangles belong to the old state. Their material is kept by address and read
    // only here, so it has to live until then.
    Flush();
    material = newMaterial;
    visible = newVisible;
}

bool Batch::Shows(std::initializer_list<Vector2> corners) const {
    Rect bounds{Vector2(infinity), Vector2(-infinity)};
    for (const Vector2& corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds.Overlaps(visible);
}

bool Batch::Shows(const Projection& projection, const Rect& area) const {
    const Vector2 middle = projection.Apply(area.Center());
    // Half the extent of the turned rectangle's bounding box: a 10 by 10 square at 45 degrees
    // reaches about 7.07 each way.
    const Vector2 reach = (glm::abs(projection.x * area.Width()) + glm::abs(projection.y * area.Height())) * 0.5f;
    return visible.Overlaps({middle - reach, middle + reach});
}

void Batch::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (Shows({a.position, b.position, c.position})) vertices.insert(vertices.end(), {a, b, c});
}

void Batch::AddQuad(const Projection& projection, const Rect& area, const AtlasRegion& region, const Paint& paint,
                    const Rect& uv) {
    if (!Shows(projection, area)) return;
    const Vertex low{projection.Apply(area.min), region.At(uv.min), paint};
    const Vertex high{projection.Apply(area.max), region.At(uv.max), paint};
    const Vertex right{projection.Apply(Vector2(area.max.x, area.min.y)), region.At({uv.max.x, uv.min.y}), paint};
    const Vertex left{projection.Apply(Vector2(area.min.x, area.max.y)), region.At({uv.min.x, uv.max.y}), paint};
    vertices.insert(vertices.end(), {low, right, high, low, high, left});
}

void Batch::Flush() {
    if (vertices.empty()) return;
    // No material, or a shader without passes for the atlas, falls back to the plain one.
    const bool usable = material && !programs.Passes(material->GetShader(), SourceKind::Atlas).empty();
    const Material& used = usable ? *material : programs.Plain();
    const glm::ivec2 low(RoundToInt(visible.min.x), RoundToInt(visible.min.y));

    atlas.Bind();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // Both edges are rounded before subtracting, so that neighbouring clips meet: 10.4 to 20.6
    // becomes 10 to 21, a width of 11.
    glScissor(low.x, low.y, RoundToInt(visible.max.x) - low.x, RoundToInt(visible.max.y) - low.y);
    for (Program& pass : programs.Passes(used.GetShader(), SourceKind::Atlas)) Submit(used, pass);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    vertices.clear();
}

void Batch::Cover(const RenderTexture& source, const Material& coverMaterial, Program& program) {
    // Triangles still waiting would be drawn along with this quad, so Flush comes first; it also
    // leaves blending off, which lets the quad replace the pixels.
    AddQuad({}, visible, {.uv = {{0, 0}, {1, 1}}}, {});
    glBindTexture(GL_TEXTURE_2D, DrawTarget::Of(source).pixels.Id());
    Submit(coverMaterial, program);
    vertices.clear();
}

void Batch::Submit(const Material& used, Program& program) {
    program.Use(used, targetSize);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++drawCalls;
}

}  // namespace horde
