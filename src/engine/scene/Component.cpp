/*
 * Decides when a component runs and calls its hooks. Enabling, the node's activity and destruction
 * all lead to RefreshRunning, which compares what should hold with `running` and calls OnEnable or
 * OnDisable only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace horde {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Task task) {
    if (finished) return {};
    return Engine::Current().GetRoutines().Start(std::move(task), routines.Token());
}

void Component::DestroyComponent() {
    Scene::Current().doomedComponents.emplace_back(this);
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", TypeName(typeid(*this)), node->FullPath());
}

void Component::RunHook(void (Component::*hook)(), const char* name) {
    Guarded([&] { (this->*hook)(); }, [&] { return fmt::format("{} of {}", name, Describe()); });
}

void Component::RefreshRunning() {
    const bool shouldRun = created && !finished && enabled && node->ActiveInHierarchy();
    if (running == shouldRun) return;
    // Set before the hook, so that a hook that calls SetEnabled is compared with the new state.
    running = shouldRun;
    if (running) {
        if (!scheduled && (!started || wantsUpdate || wantsLateUpdate)) Scene::Current().Schedule(*this);
        RunHook(&Component::OnEnable, "OnEnable");
    } else {
        RunHook(&Component::OnDisable, "OnDisable");
    }
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    // `finished` is already true here, so a running component gets OnDisable before OnDestroy.
    RefreshRunning();
    if (created) RunHook(&Component::OnDestroy, "OnDestroy");
    routines.End();
    Guarded([this] { activity.End(); }, [this] { return Describe(); });
    // Last, so that handles to the component still work in its hooks.
    existence.End();
}

}  // namespace horde
