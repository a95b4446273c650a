/// Draws triangles cut from its sprite. The owner rewrites the mesh in place.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace horde {

struct Mesh {
    /// For a mesh of nothing but quads. Their corners run clockwise from the upper left.
    void AddQuad(const Rect& place = {}, const Rect& texture = {});
    void SetQuad(size_t quad, const Rect& place, const Rect& texture);

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;   // 0 to 1 across the sprite, from its bottom left corner
    std::vector<Vector2> uv2;  // x is the corner's alpha
    std::vector<int> triangles;
};

class MeshRenderer final : public Drawable {
public:
    MeshRenderer() : Drawable(Kind::Mesh) {}

    Mesh mesh;
};

}  // namespace horde
