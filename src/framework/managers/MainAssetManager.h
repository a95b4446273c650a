/// Loads templates, sprites and sounds, and owns the pools of scene objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/OrderedMap.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class Entry;
class Task;
struct AudioClip;
struct Sprite;

enum class LoadingState : int { None, Loading, Loaded };

class MainAssetManager : public EmptyTick {
public:
    /// The start waits for this routine before it preloads.
    virtual Task AsyncBundle() = 0;
    /// Takes the object back into its pool. It is not destroyed, but the caller is done with it.
    virtual void Release(std::string_view name, Entry& o) = 0;
    /// A pooled object of that template, whose node bears the template's name. Null when there is no such template.
    virtual Entry* GetGameObject(std::string_view name) = 0;
    /// Calls back on a later frame; with null when there is no such window.
    virtual void LoadUI(std::string_view ui, std::function<void(Entry*)> callback) = 0;
    /// Calls back once, when all that the label names is loaded.
    virtual void Preload(std::string_view label, Callback onComplete) = 0;
    /// Releases what was loaded for that scene.
    virtual void ClearScene(std::string_view name) = 0;
    /// Answers in the order of the requests; with null when atlas `res` has no sprite `sp`.
    virtual void LoadAtlas(std::string_view res, std::string_view sp, std::string_view path,
                           std::function<void(const Sprite*)> onComplete) = 0;
    /// Calls back on a later frame.
    virtual void GetAudio(std::string_view res, std::function<void(const AudioClip*)> onComplete) = 0;

    // For the module's own use.
    virtual void InitGameMustPool() { NotImplemented(); }
    virtual void InitDefaultGamePool(Callback /*callback*/) { NotImplemented(); }
    virtual void ReleaseUI(std::string_view /*name*/, Entry& /*o*/) { NotImplemented(); }
    virtual OrderedMap<std::string, int> GetGamePoolConfig() { NotImplemented(); }
    virtual void PreloadGameMust(Callback /*callback*/) { NotImplemented(); }
};

}  // namespace horde
