/// The event bus: one signal for each event id.
#pragma once

#include <map>

#include "framework/managers/MainEventManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {

class EventManager final : public Passive<MainEventManager> {
public:
    EventManager() { SetInstance(this); }

    void Off(GameEvent name, ListenerId listener) override { signals[name].Remove(listener); }
    void OffAll(GameEvent name) override { signals[name].Clear(); }
    /// Removes every listener of the ids in that scene's range.
    void ClearLastSceneEvent(std::string_view sceneName) override;
    size_t ListenerCount() const;

private:
    ListenerId Listen(GameEvent name, EventListener listener, LifeToken owner) override;
    void Raise(GameEvent name, const EventArguments& arguments) override;

    /// Never erased: a signal may be in the middle of a raise.
    std::map<GameEvent, Signal<const EventArguments&>> signals;
};

}  // namespace horde
