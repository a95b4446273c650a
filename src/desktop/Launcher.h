/// Puts the desktop behind the engine's ports and runs the frame loop.
#pragma once

#include "desktop/host/AnalyticsFile.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/SharedObjectLoader.h"
#include "desktop/host/SystemClock.h"
#include "desktop/net/CurlHttp.h"
#include "desktop/net/LocalServer.h"
#include "desktop/render/Renderer.h"
#include "desktop/sound/MixerSound.h"
#include "desktop/window/Window.h"
#include "desktop/window/WindowInput.h"
#include "engine/Engine.h"

namespace horde {

class Launcher {
public:
    /// Fills in the settings and opens the window. Without a settings file, it serves the pack in `packFolder` itself.
    Launcher(const Folders& folders, const Path& packFolder, glm::ivec2 windowSize);

    /// Runs frames until the player quits.
    void Run();

private:
    void FollowMinimising();
    void FollowScene();

    std::unique_ptr<LocalServer> localServer;
    Window window;
    SystemClock clock;
    WindowInput input{window};
    Renderer renderer;
    MixerSound sound;
    CurlHttp http;
    DesktopHost host;
    AnalyticsFile analytics;
    SharedObjectLoader modules;
    Engine engine;

    bool suspended = false;
    std::string announcedScene;
};

}  // namespace horde
