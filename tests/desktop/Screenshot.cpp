#include "desktop/Screenshot.h"

#include "desktop/window/Window.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/ScriptedPorts.h"

namespace horde {

Renderer& OffScreenRenderer() {
    struct OffScreen {
        Window window{Window::Place::OffScreen};
        Renderer renderer;
    };
    // Never closed: pooled render textures outlive every test.
    static OffScreen* const offScreen = new OffScreen;
    dynamic_cast<NoGraphics&>(Engine::Current().ports.graphics).blitter = &offScreen->renderer;
    return offScreen->renderer;
}

Bitmap Screenshot() {
    return OffScreenRenderer().Capture(Scene::Current());
}

void Screenshot(const Path& pngFile) {
    Screenshot().SavePng(pngFile);
}

}  // namespace horde
