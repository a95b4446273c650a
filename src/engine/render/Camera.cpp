/*
 * Finds the main camera and converts between world, viewport and screen through the camera node's
 * local space.
 */
#include "engine/render/Camera.h"

#include <glm/common.hpp>

#include "engine/ports/Input.h"
#include "engine/scene/Scene.h"

namespace horde {
namespace {

Vector2 ScreenSize() {
    // At least one pixel each way, so that no conversion divides by zero.
    return Vector2(glm::max(Input::Current().screenSize, 1));
}

}  // namespace

Camera* Camera::Main() {
    for (const Node* root : Scene::Current().Roots()) {
        Camera* camera = root->FindInChildren<Camera>(Node::Search::ActiveOnly);
        if (camera && camera->IsRunning()) return camera;
    }
    return nullptr;
}

Vector2 Camera::HalfView() const {
    const Vector2 screen = ScreenSize();
    // With size 5 on a 750 by 1334 screen, this is about 2.81 by 5.
    return {orthographicSize * screen.x / screen.y, orthographicSize};
}

Vector3 Camera::WorldToViewport(Vector3 world) const {
    const Vector3 local = GetNode().InverseTransformPoint(world);
    // Dividing by the half view gives -1 to 1 across the screen, then 0 to 1.
    return {Vector2(local) / HalfView() * 0.5f + 0.5f, local.z};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    return Vector2(WorldToViewport(world)) * ScreenSize();
}

Vector3 Camera::ScreenToWorld(Vector2 pixels) const {
    return GetNode().TransformPoint({(pixels / ScreenSize() * 2.0f - 1.0f) * HalfView(), 0});
}

}  // namespace horde
