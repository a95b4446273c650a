/// The frame loop and what it drives. The launcher or a test makes one, over its own ports, and calls Frame.
#pragma once

#include <memory>

#include "engine/Clock.h"
#include "engine/core/Signal.h"
#include "engine/io/Files.h"
#include "engine/ports/Ports.h"

namespace horde {

class Animators;
class PointerSystem;
class Routines;
class Scene;
class Tweens;

struct Folders {
    Path content;     // the project's data: templates, scenes, art, texts
    Path streaming;   // files that the build puts beside the game
    Path persistent;  // the player's: saves, log, the downloaded pack
};

class Engine {
public:
    /// The ports must outlive the engine. There is one engine at a time.
    Engine(const Ports& ports, Folders folders);
    ~Engine();
    static Engine& Current();

    /// Input, finished requests and host callbacks; start hooks; updates; routines; tweens; animators; late updates;
    /// deferred destruction; drawing.
    void Frame();

    /// The application goes to the background or comes back.
    void Suspend(bool suspended);
    /// Runs the quit hooks.
    void Quit();

    /// Raised after the components' own hooks, so that what those changed can still be stored.
    Signal<bool> afterSuspend;
    Signal<> afterQuit;
    Signal<const HostCallback&> onHostCallback;

    const Ports ports;
    const Folders folders;

    Input& GetInput() { return input; }
    Scene& GetScene() { return *scene; }
    Routines& GetRoutines() { return *routines; }
    Tweens& GetTweens() { return *tweens; }
    Animators& GetAnimators() { return *animators; }
    PointerSystem& GetPointers() { return *pointers; }

private:
    friend class RenderTexture;

    void PollPorts();

    Input input;
    double lastNow;
    std::vector<std::shared_ptr<RenderTexture>> temporaryTextures;
    std::unique_ptr<Routines> routines;
    std::unique_ptr<Tweens> tweens;
    std::unique_ptr<Animators> animators;
    std::unique_ptr<PointerSystem> pointers;
    std::unique_ptr<Scene> scene;
};

}  // namespace horde
