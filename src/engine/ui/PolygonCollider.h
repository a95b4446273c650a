/// An outline in its node's plane that points can be tested against. It may be concave.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class PolygonCollider final : public Component {
public:
    bool Contains(Vector2 worldPoint) const;

    /// In the node's own space.
    std::vector<Vector2> points;

    HORDE_MORE_FIELDS(Component, points)
};

}  // namespace horde
