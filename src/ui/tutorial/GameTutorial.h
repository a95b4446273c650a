/// The tutorial's mask: beside an image with the "TutorialMask" material, it darkens the screen but for some holes,
/// and lets the pointer through only there.
///
/// A hole is four shares of the screen: its centre x and y, then its half width and height where it is drawn, but its
/// whole width and height where it is touched.
#pragma once

#include "engine/ui/Graphic.h"

namespace horde {

class Camera;

class GameTutorial final : public Component, public RaycastFilter {
public:
    /// Shared with the caller, who may go on changing it. No list is not the same as an empty one.
    using Holes = std::shared_ptr<std::vector<float>>;

    /// Draws `count` holes of `bounds`, and opens those of `allBounds` to the pointer. A weak mask stops nothing.
    void guide(int count, Holes bounds, Holes allBounds, const Camera* eventCam, bool weak);
    /// These two draw one hole of that whole size. The pointer keeps the holes of the last `guide`.
    void highlight(RectTransform* element, float x, float y, float w, float h, bool weak);
    void onHightLight(RectTransform* element, float x, float y, float w, float h);
    void updateTween();
    /// Forgets the target, and makes the hole larger than the screen from the next `updateTween` on.
    void Clear();

    static bool CanTouch(Vector2 point);
    bool IsRaycastLocationValid(Vector2 screenPoint) const override { return !bWeak && !CanTouch(screenPoint); }

    Handle<RectTransform> target;
    static inline Holes _hollow;
    static inline Holes _allHollow;

    HORDE_MORE_FIELDS(Component, target)

private:
    void OnCreate() override;
    void OnDisable() override { _hollow = _allHollow = nullptr; }

    Material& MaskMaterial() const { return Require(mat.get(), "material of the tutorial mask"); }

    std::shared_ptr<Material> mat;
    Vector2 center;
    Vector2 size;  // half
    bool bWeak = false;
    int boundsCount = 0;
};

}  // namespace horde
