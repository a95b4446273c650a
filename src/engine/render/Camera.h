/// An orthographic camera that looks along its node's z axis and fills the screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace horde {

class RenderTexture;

class Camera final : public Component {
public:
    /// The first running camera of the scene, or null. A search: keep the result.
    static Camera* Main();

    /// x and y run from 0 to 1 across the screen; z is the distance in front of the camera.
    Vector3 WorldToViewport(Vector3 world) const;
    Vector2 WorldToScreen(Vector3 world) const;
    /// The point in the camera's own plane.
    Vector3 ScreenToWorld(Vector2 pixels) const;
    /// Half the width and height of what is seen, in units.
    Vector2 HalfView() const;

    float orthographicSize = 5;  // half the height
    Color background{0, 0, 0, 1};

    HORDE_MORE_FIELDS(Component, orthographicSize, background)
};

/// A component beside a camera that reworks the camera's picture. Several run in the order of their components.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace horde
