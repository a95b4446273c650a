/*
 * Keeps one signal per event, made by the first Listen, and passes raised events on to its
 * listeners. Events are numbered in blocks by scene, which lets ClearLastSceneEvent drop a whole
 * scene's listeners at once.
 */
#include "hotupdate/managers/EventManager.h"

#include "engine/core/Fields.h"
#include "framework/GameScene.h"

namespace horde {

ListenerId EventManager::Listen(GameEvent name, EventListener listener, LifeToken owner) {
    return signals[name].Add(std::move(listener), owner);
}

void EventManager::Raise(GameEvent name, const EventArguments& arguments) {
    // Looked up with find, as the index operator would add an empty signal for an event that
    // nobody listens to.
    if (const auto found = signals.find(name); found != signals.end()) found->second.Raise(arguments);
}

size_t EventManager::ListenerCount() const {
    size_t count = 0;
    for (const auto& [name, signal] : signals) count += signal.Count();
    return count;
}

void EventManager::ClearLastSceneEvent(std::string_view sceneName) {
    // A name other than these two counts as the loading scene.
    const int first = sceneName == GameScene::Game   ? GAME_EVENT
                      : sceneName == GameScene::Home ? HOME_EVENT
                                                     : LOADING_EVENT;
    for (auto& [name, signal] : signals) {
        if (EnumValue(name) >= first && EnumValue(name) < first + EVENT_INTERVAL) signal.Clear();
    }
}

}  // namespace horde
