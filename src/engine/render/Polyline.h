/// Draws a line through points.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace horde {

// Only data: the constructor sets the kind, and the fields listed below add to those of Drawable.
class Polyline final : public Drawable {
public:
    Polyline() : Drawable(Kind::Polyline) {}

    std::vector<Vector3> points;
    float width = 0.05f;
    bool loop = false;
    bool worldSpace = true;

    HORDE_MORE_FIELDS(Drawable, points, width, loop, worldSpace)
};

}  // namespace horde
