#include "engine/ui/PolygonCollider.h"

#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(PolygonCollider);

bool PolygonCollider::Contains(Vector2 worldPoint) const {
    const Vector2 point(GetNode().InverseTransformPoint({worldPoint, 0}));
    // A ray from an inner point to the right crosses the outline an odd number of times.
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

}  // namespace horde
