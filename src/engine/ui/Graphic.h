/// The base of what is drawn on a canvas and can catch the pointer. Its node needs a RectTransform.
#pragma once

#include <memory>

#include "engine/render/Drawable.h"

namespace horde {

class Material;
class RectTransform;

class Graphic : public Drawable {
public:
    Graphic() : Drawable(Kind::Graphic) {}

    RectTransform& GetRect() const { return *rect; }

    /// Null draws plainly.
    std::shared_ptr<Material> material;
    bool raycastTarget = false;

    HORDE_MORE_FIELDS(Drawable, material, raycastTarget)

protected:
    void OnBound() override;

private:
    RectTransform* rect = nullptr;
};

/// A component that can let the pointer through a graphic on its own node or below it.
class RaycastFilter {
public:
    /// True catches the pointer.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace horde
