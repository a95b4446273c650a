/// Builds scene objects from their templates when they are first asked for, and pools them by name. Windows stay for
/// the run; everything else is freed when the battle scene is cleared.
#pragma once

#include <vector>

#include "engine/core/Strings.h"
#include "engine/scene/Object.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {

class Node;

class AssetManager final : public MainAssetManager {
public:
    void Init() override;
    void Tick() override;

    Task AsyncBundle() override;
    void Preload(std::string_view label, Callback onComplete) override;

    Entry* GetGameObject(std::string_view name) override { return Take(name, battleObjects); }
    void LoadUI(std::string_view ui, std::function<void(Entry*)> callback) override;
    /// Ends all that the object has started. Releasing it twice is an error.
    void Release(std::string_view name, Entry& o) override;
    void ClearScene(std::string_view name) override;

    void LoadAtlas(std::string_view res, std::string_view sp, std::string_view path,
                   std::function<void(const Sprite*)> onComplete) override;
    void GetAudio(std::string_view res, std::function<void(const AudioClip*)> onComplete) override;

private:
    using Objects = std::vector<Handle<Entry>>;

    struct SoundRequest {
        int frame;
        const AudioClip* clip;
        std::function<void(const AudioClip*)> onComplete;
    };

    /// An object that has to be built is also added to `built`.
    Entry* Take(std::string_view name, Objects& built);
    Entry* TakeFree(std::string_view name);

    NameMap<Objects> pools;  // the free objects, by template name
    Objects battleObjects;   // free or not; so are the windows
    Objects windows;
    Handle<Node> shelf;  // parent of the free objects
    std::vector<SoundRequest> soundRequests;
    std::string spriteName;  // kept for its capacity
};

}  // namespace horde
