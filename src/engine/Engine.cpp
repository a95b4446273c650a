/*
 * Runs one frame at a time over the ports and owns the systems that a frame drives. Frame steps
 * the clock first, so hooks, routines, tweens and animators read the same times, and it draws
 * last, once the scene has ended its frame. Pointer handling, the signals raised here and drawing
 * run under Guarded, so a standard exception from one is logged and the steps after it still run.
 */
#include "engine/Engine.h"

#include "engine/core/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerSystem.h"

namespace horde {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Ports& ports, Folders folders)
    : ports(ports),
      folders(std::move(folders)),
      lastNow(ports.clock.Now()),
      routines(std::make_unique<Routines>()),
      tweens(std::make_unique<Tweens>()),
      animators(std::make_unique<Animators>()),
      pointers(std::make_unique<PointerSystem>()),
      scene(std::make_unique<Scene>()) {
    if (current) Fail("there is an engine already");
    current = this;
    // The clock and the told causes are static and outlast an engine, so a second one in the same
    // process must start them afresh.
    Clock::state = {};
    ForgetToldCauses();
    ports.input.Poll(input);  // the first scene needs the screen's size
}

Engine::~Engine() {
    // The scene's contents go first, while the routines, the tweens and Current() are still there
    // for them to use.
    scene->DestroyAll();
    routines.reset();
    tweens.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    return Require(current, "engine");
}

void Engine::Frame() {
    const double now = ports.clock.Now();
    // The first frame measures from construction. A reading of 10.5 after 10.25 gives 0.25.
    Clock::Advance(now - std::exchange(lastNow, now));
    PollPorts();
    scene->RunStarts();
    scene->RunUpdates();
    routines->Update();
    tweens->Update();
    animators->Update();
    scene->RunLateUpdates();
    scene->EndFrame();
    Guarded([this] { ports.graphics.Draw(*scene); }, [] { return "drawing"; });
}

void Engine::PollPorts() {
    input.BeginFrame();
    ports.input.Poll(input);
    Guarded([this] { pointers->Update(input); }, [] { return "the pointer system"; });
    ports.http.Poll();
    for (const HostCallback& callback : ports.host.TakeCallbacks()) {
        Guarded([&] { onHostCallback.Raise(callback); }, [&] { return "the host's callback " + callback.method; });
    }
}

void Engine::Suspend(bool suspended) {
    scene->Suspend(suspended);
    Guarded([&] { afterSuspend.Raise(suspended); }, [] { return "suspending"; });
}

void Engine::Quit() {
    scene->Quit();
    Guarded([this] { afterQuit.Raise(); }, [] { return "quitting"; });
}

}  // namespace horde
