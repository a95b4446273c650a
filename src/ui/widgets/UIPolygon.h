/// An invisible element that catches the pointer inside the PolygonCollider beside it, and without one nowhere.
/// Its rectangle must cover the polygon.
#pragma once

#include "engine/ui/Image.h"

namespace horde {

class PolygonCollider;

class UIPolygon final : public Image, public RaycastFilter {
public:
    UIPolygon() { raycastTarget = true; }

    void PopulateMesh(std::vector<ImageQuad>&) const override {}
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    PolygonCollider* polygon() const;

private:
    mutable Handle<PolygonCollider> _polygon;
};

}  // namespace horde
