/// On a root of the scene: an interface, drawn over the cameras' picture. It fills the screen and scales so that its
/// reference size just fits. A canvas inside another only gives its subtree a sorting order of its own.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class Camera;
class Graphic;
class RectTransform;

class Canvas final : public Component {
public:
    /// Screen pixels for one unit of the interface.
    float ScaleFactor() const;

    Vector2 referenceSize{750, 1334};
    int sortingOrder = 0;
    /// For a template that is built on its own and put under a canvas afterwards.
    bool nested = false;
    /// The camera whose world the interface refers to, for placing elements over scene objects.
    Handle<Camera> worldCamera;

    HORDE_MORE_FIELDS(Component, referenceSize, sortingOrder, nested, worldCamera)

private:
    void OnBound() override;
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }
    bool UpdatesFirst() const override { return true; }
    void Fit();

    RectTransform* rootRect = nullptr;  // null inside another canvas
    Vector2 fittedScreen;
};

/// Cuts off what its descendants draw, and the pointer events that they get, outside its rectangle.
class RectMask final : public Component {};

struct CanvasItem {
    Graphic* graphic;
    const Canvas* canvas;      // the nearest
    std::optional<Rect> clip;  // screen pixels
};

/// Every running graphic under a running canvas, from back to front.
void CollectCanvasItems(std::vector<CanvasItem>& items);

}  // namespace horde
