/// Gathers triangles, in the target's pixels, and draws them with as few calls as changes of material and clip allow.
#pragma once

#include <optional>

#include "desktop/render/Atlas.h"
#include "desktop/render/Programs.h"
#include "engine/render/Drawable.h"

namespace horde {

/// Takes a node's own plane, or the world, to the target's pixels.
struct Projection {
    Vector2 Apply(Vector3 point) const { return origin + x * point.x + y * point.y + z * point.z; }
    Vector2 Apply(Vector2 point) const { return origin + x * point.x + y * point.y; }
    /// Pixels for one unit along x and along y.
    Vector2 Scale() const { return {Length(x), Length(y)}; }
    /// For the points of that node.
    Projection From(const Node& node) const;

    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 z;
    Vector2 origin;
};

/// The three draw styles as one formula: the picture is blended toward white, then multiplied by a premultiplied
/// colour. A colour without alpha hides nothing behind it, and so adds.
struct Paint {
    static Paint Of(const Drawable& drawable) { return Of(drawable, drawable.color); }
    /// With another colour in place of the drawable's own.
    static Paint Of(const Drawable& drawable, Color color);

    Paint Faded(float alpha) const { return {tint * Clamp01(alpha), flash}; }
    bool Invisible() const { return tint == Vector4(); }

    Vector4 tint{1};
    float flash = 0;
};

struct Vertex {
    Vector2 position;
    Vector3 place;  // in the atlas
    Paint paint;
};

class Batch {
public:
    Batch(const Atlas& atlas, Programs& programs);

    /// Starts on a target, plainly and without a clip. The null target is the window.
    void Begin(const RenderTexture* target, glm::ivec2 size);
    void SetState(const Material* material, const std::optional<Rect>& clip);
    void Flush();

    /// Whether anything of the area would land inside the target and the clip.
    bool Shows(const Projection& projection, const Rect& area) const;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// `uv` is in shares of the region.
    void AddQuad(const Projection& projection, const Rect& area, const AtlasRegion& region, const Paint& paint,
                 const Rect& uv = {{0, 0}, {1, 1}});

    /// Replaces the target's pixels, at once.
    void Cover(const RenderTexture& source, const Material& material, Program& program);

    int drawCalls = 0;

private:
    bool Shows(std::initializer_list<Vector2> corners) const;
    void Submit(const Material& material, Program& program);

    const Atlas& atlas;
    Programs& programs;
    GlVertexArray layout;
    GlBuffer buffer;
    std::vector<Vertex> vertices;

    glm::ivec2 targetSize;
    const Material* material = nullptr;
    Rect visible;
};

}  // namespace horde
