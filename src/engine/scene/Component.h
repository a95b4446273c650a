/// A behaviour or a piece of data on a node, which owns it.
///
/// Hooks run in this order: OnCreate (once, active or not, with the template's fields in place, children before their
/// parents), OnEnable, OnStart (once, before the first update), then OnUpdate and OnLateUpdate in every frame in which
/// the component is enabled and its node active. An exception in a hook is logged and stops no other hook.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Task.h"

namespace horde {

class Node;

class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Runs `task` at once, up to its first wait. It stops when the node is deactivated or its activities end.
    RoutineHandle StartRoutine(Task task);
    void StopAllRoutines() { routines.End(); }

    /// Takes the component off its node at the end of the frame.
    void DestroyComponent();

    /// "Class on root/child", for messages.
    std::string Describe() const;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("enabled", enabled);
    }

private:
    friend class Node;
    friend class Scene;

    // Private, so that an override cannot call them: the empty update hooks take the component off their lists.
    /// Before any OnCreate of the same template, parents first. For the engine's own components.
    virtual void OnBound() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    /// The application goes to the background (true) or comes back (false).
    virtual void OnSuspend(bool /*suspended*/) {}
    virtual void OnQuit() {}
    /// True puts the component ahead of all others in every frame.
    virtual bool UpdatesFirst() const { return false; }

    void RunHook(void (Component::*hook)(), const char* name);
    void RefreshRunning();
    void Finish();

    Node* node = nullptr;
    Lifetime routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool finished = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool scheduled = false;  // stands in the scene's update list
};

}  // namespace horde
