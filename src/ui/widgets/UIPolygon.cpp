#include "ui/widgets/UIPolygon.h"

#include "engine/scene/Register.h"
#include "engine/ui/PolygonCollider.h"

namespace horde {

HORDE_COMPONENT(UIPolygon);

PolygonCollider* UIPolygon::polygon() const {
    if (!_polygon) _polygon = GetNode().FindComponent<PolygonCollider>();
    return _polygon.Get();
}

bool UIPolygon::IsRaycastLocationValid(Vector2 screenPoint) const {
    // Under a canvas the world is the screen.
    return polygon() && polygon()->Contains(screenPoint);
}

}  // namespace horde
