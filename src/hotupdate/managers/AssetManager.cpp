/*
 * Builds objects from templates, keeps released ones in pools by template name, and hands out
 * sprites and sounds. Take prefers a pooled object to a new one, and Release puts it back under an
 * inactive node that survives scene changes. Windows and sounds reach their callbacks in a later
 * frame, sprites at once. Init must run first, since Release needs the shelf.
 */
#include "hotupdate/managers/AssetManager.h"

#include "engine/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Template.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Entry.h"
#include "framework/GameScene.h"

namespace horde {
namespace {

// A node without an Entry is destroyed before the error is raised, as nothing would own it
// afterwards.
Entry& Build(std::string_view name) {
    Node& node = Instantiate(name);
    Entry* entry = node.FindComponent<Entry>();
    if (!entry) {
        node.DestroyNow();
        Fail("template {} has no Entry at its root", name);
    }
    return *entry;
}

}  // namespace

void AssetManager::Init() {
    shelf = &Node::Create("Pools");
    shelf->KeepAcrossScenes();
    shelf->SetActive(false);
}

void AssetManager::Tick() {
    size_t answered = 0;
    // Requests are appended in frame order, so the loop can stop at the first one from the current
    // frame: a sound asked for in frame 10 arrives in frame 11 at the earliest.
    while (answered < soundRequests.size() && soundRequests[answered].frame < Clock::FrameCount()) {
        // Moved out before the callback runs, because the callback may call GetAudio, and the
        // growing vector would invalidate a reference into it.
        const SoundRequest request = std::move(soundRequests[answered++]);
        Guarded([&] { request.onComplete(request.clip); }, [] { return "the arrival of a sound"; });
    }
    soundRequests.erase(soundRequests.begin(), soundRequests.begin() + answered);
}

// Every asset ships with the game and loads on demand, so there is nothing to fetch and nothing to preload.
Task AssetManager::AsyncBundle() {
    co_return;
}

void AssetManager::Preload(std::string_view, Callback onComplete) {
    AppContext::Routine().FrameOnce(1, std::move(onComplete));
}

void AssetManager::LoadUI(std::string_view ui, std::function<void(Entry*)> callback) {
    // The name is copied because the caller's view may be gone when the lambda runs.
    AppContext::Routine().FrameOnce(1, [this, name = std::string(ui), callback = std::move(callback)] {
        // A broken template is answered like a missing one, or its request would hold up the popups for good.
        Entry* window = nullptr;
        Guarded([&] { window = Take(name, windows); }, [&] { return "the loading of " + name; });
        callback(window);
    });
}

// Returns null only if no free object and no template exists. Only new objects join `built`; a
// reused one was listed when it was built.
Entry* AssetManager::Take(std::string_view name, Objects& built) {
    Entry* entry = TakeFree(name);
    if (!entry) {
        if (!HasTemplate(name)) return nullptr;
        entry = &Build(name);
        built.emplace_back(entry);
    }
    // Leaving the shelf also clears the mark by which Release recognises a pooled object.
    entry->GetNode().SetParent(nullptr);
    entry->GetNode().SetActive(true);
    entry->Alloc();
    return entry;
}

Entry* AssetManager::TakeFree(std::string_view name) {
    const auto pool = pools.find(name);
    Entry* entry = nullptr;
    // A pooled object may have been destroyed meanwhile; its handle then gives null and is
    // dropped, and the search goes on.
    while (!entry && pool != pools.end() && !pool->second.empty()) {
        entry = pool->second.back().Get();
        pool->second.pop_back();
    }
    return entry;
}

void AssetManager::Release(std::string_view name, Entry& o) {
    Node& node = o.GetNode();
    // Checked before anything changes. A second entry in the pool would hand one object to two
    // users.
    if (shelf == node.Parent()) Fail("{} was released twice", name);

    o.Release();
    node.EndActivities();
    node.SetActive(false);
    node.SetParent(shelf.Get());

    auto pool = pools.find(name);
    if (pool == pools.end()) pool = pools.emplace(name, Objects()).first;
    pool->second.emplace_back(&o);
}

void AssetManager::ClearScene(std::string_view name) {
    if (name != Resource::Game) return;
    // The list covers battle objects in use and on the shelf alike; the latter would otherwise
    // outlive the scene. It is emptied first, so destruction cannot disturb the loop.
    for (const Handle<Entry>& object : std::exchange(battleObjects, {})) {
        if (object) object->GetNode().DestroyNow();
    }
    // Removes the handles that the destruction above left null.
    for (auto& [templateName, pool] : pools) std::erase(pool, nullptr);
}

void AssetManager::LoadAtlas(std::string_view res, std::string_view sp, std::string_view,
                             std::function<void(const Sprite*)> onComplete) {
    // "ui" and "coin" give "ui/coin". The member string is reused, which saves an allocation once
    // it has grown.
    spriteName.assign(res).append("/").append(sp);
    onComplete(Resources::Find<Sprite>(spriteName));
}

void AssetManager::GetAudio(std::string_view res, std::function<void(const AudioClip*)> onComplete) {
    soundRequests.push_back({Clock::FrameCount(), Resources::Find<AudioClip>(res), std::move(onComplete)});
}

}  // namespace horde
