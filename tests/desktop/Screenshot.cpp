#include "desktop/Screenshot.h"

#include <cstdlib>

#include "desktop/window/Window.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/ScriptedPorts.h"

namespace horde {

Renderer& OffScreenRenderer() {
    // The driver's own threads (the rasteriser's workers, the shader cache's writer) now and then crash the leak
    // checker as it stops the process at exit. Drawing on the calling thread alone is slower, but these pictures are
    // small, and the few shaders compile quickly.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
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
