/// Events by id, with typed arguments.
///
///     events.On<Occasion>(GameEvent::OnOccasion, [this](Occasion occasion) { ... }, Activity());
///     events.Dispatch(GameEvent::OnOccasion, occasion);
///
/// A dispatch reaches, before it returns and in the order of their adding, the listeners whose argument types are
/// exactly its own. A listener removed meanwhile does not run, and one added meanwhile waits for the next dispatch.
#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <typeinfo>

#include "engine/core/Signal.h"
#include "framework/GlobalInstance.h"
#include "framework/IPool.h"
#include "framework/ITick.h"
#include "framework/managers/GameEvent.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

/// A view of one dispatch's arguments, valid while it runs.
class EventArguments {
public:
    template <class... Args>
    explicit EventArguments(const std::tuple<Args...>& values) : type(typeid(values)), values(&values) {}

    /// Null when the arguments are of other types.
    template <class... Args>
    const std::tuple<Args...>* As() const {
        return type == typeid(std::tuple<Args...>) ? static_cast<const std::tuple<Args...>*>(values) : nullptr;
    }

private:
    const std::type_info& type;
    const void* values;
};

using EventListener = std::function<void(const EventArguments&)>;

/// A pooled listener entry, for a manager that keeps lists of its own.
class CustomEvent final : public IPool {
public:
    void Alloc() override { bDestroy = false; }
    void Release() override { evt = nullptr; }

    bool bDestroy = false;
    EventListener evt;
};

class MainEventManager : public ITick, public GlobalInstance<MainEventManager> {
public:
    // Where the ranges of GameEvent begin.
    static constexpr int COMMON_EVENT = 0;
    static constexpr int LOADING_EVENT = 10000;
    static constexpr int HOME_EVENT = 20000;
    static constexpr int GAME_EVENT = 30000;
    static constexpr int EVENT_INTERVAL = 10000;

    /// The action runs until it is taken off or `owner` dies.
    template <class... Args, class Action>
    ListenerId On(GameEvent name, Action action, LifeToken owner = {}) {
        const auto listener = [action = std::move(action)](const EventArguments& arguments) {
            if (const auto* values = arguments.As<std::decay_t<Args>...>()) std::apply(action, *values);
        };
        return Listen(name, listener, owner);
    }

    template <class... Args>
    void Dispatch(GameEvent name, Args... arguments) {
        const std::tuple<Args...> values(std::move(arguments)...);
        Raise(name, EventArguments(values));
    }

    virtual void Off(GameEvent name, ListenerId listener) = 0;
    virtual void OffAll(GameEvent name) = 0;

    // For the module's own use.
    virtual void Clear() { NotImplemented(); }
    virtual void ClearLastSceneEvent(std::string_view /*sceneName*/) { NotImplemented(); }

protected:
    // What the two templates call. Each listener checks the argument types itself.
    virtual ListenerId Listen(GameEvent name, EventListener listener, LifeToken owner) = 0;
    virtual void Raise(GameEvent name, const EventArguments& arguments) = 0;
};

}  // namespace horde
