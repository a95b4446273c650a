/// Draws a ribbon that narrows and fades along the way that its node has lately come.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace horde {

class Trail final : public Drawable {
public:
    struct Point {
        Vector3 position;  // world
        float time;        // Clock::Time
    };

    Trail() : Drawable(Kind::Trail) {}

    void Clear() { points.clear(); }
    /// Oldest first.
    const std::vector<Point>& Points() const { return points; }

    float seconds = 0.2f;
    float width = 0.1f;

    HORDE_MORE_FIELDS(Drawable, seconds, width)

private:
    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

    std::vector<Point> points;
};

}  // namespace horde
