#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"

namespace horde {

/// Repeats the sprite of its node's MeshRenderer over a rectangle around the node: the ground and walls of a map.
class Tiling final : public Component {
public:
    static constexpr double maxTiles = 200;  // along either side

    Vector2 size{1};
    int columns = 1;
    int rows = 1;

    HORDE_MORE_FIELDS(Component, size, columns, rows)
    // Each tile is a quad of the map's mesh: 200 by 200 of them add 8 MB, 1000 by 1000 more than the whole game.
    HORDE_RANGES(HORDE_RANGE(columns, {}, Bound{maxTiles, "the most tiles along a side that a map is measured for"}),
                 HORDE_RANGE(rows, {}, Bound{maxTiles, "the most tiles along a side that a map is measured for"}))

private:
    void OnCreate() override {
        Mesh& mesh = GetNode().GetComponent<MeshRenderer>().mesh;
        const auto corner = [this](int column, int row) {
            return size * (Vector2(column, row) / Vector2(columns, rows) - 0.5f);
        };
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                mesh.AddQuad({corner(column, row), corner(column + 1, row + 1)}, {Vector2(0), Vector2(1)});
            }
        }
    }
};

HORDE_COMPONENT(Tiling);

}  // namespace horde
