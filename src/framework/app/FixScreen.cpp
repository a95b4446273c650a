/*
 * Derives the camera's orthographic size from the shape of the screen.
 */
#include "framework/app/FixScreen.h"

#include "engine/ports/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Register.h"
#include "framework/GameConfig.h"

namespace horde {

HORDE_COMPONENT(FixScreen);

void FixScreen::OnCreate() {
    camera = &GetNode().GetComponent<Camera>();
}

void FixScreen::Fill() {
    const Vector2 screen(Input::Current().screenSize);
    // For example, a design width of 750 on a 1000 by 2000 screen gives a height of 1500. The
    // orthographic size is half the visible height, hence the 2 below.
    const float designHeight = static_cast<float>(GameConfig::Width) / screen.x * screen.y;
    camera->orthographicSize = designHeight / (2 * Sprite::pixelsPerUnit);
}

}  // namespace horde
