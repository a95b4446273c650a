/*
 * Builds and rewrites quads of four vertices and six indices each.
 */
#include "engine/render/MeshRenderer.h"

namespace horde {

void Mesh::AddQuad(const Rect& place, const Rect& texture) {
    const size_t first = vertices.size();
    vertices.resize(first + 4);
    uv.resize(first + 4);
    uv2.resize(first + 4, Vector2(1));
    // The second quad starts at vertex 4 and gets 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(static_cast<int>(first) + corner);
    SetQuad(first / 4, place, texture);
}

void Mesh::SetQuad(size_t quad, const Rect& place, const Rect& texture) {
    const auto corner = [](const Rect& rect, size_t number) {
        return Vector2(number == 1 || number == 2 ? rect.max.x : rect.min.x, number < 2 ? rect.max.y : rect.min.y);
    };
    // Alpha in uv2 is left as it was; at() throws for a quad that was never added.
    for (size_t number = 0; number < 4; ++number) {
        vertices.at(4 * quad + number) = Vector3(corner(place, number), 0);
        uv.at(4 * quad + number) = corner(texture, number);
    }
}

}  // namespace horde
