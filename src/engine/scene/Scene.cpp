/*
 * Finds nodes, swaps scenes and drives component hooks frame by frame. A scheduled component waits
 * in `starting` until RunStarts moves it to `updating`, which both update passes walk. Destruction
 * can be deferred: EndFrame carries out what was doomed, drops stale pointers from both lists and
 * only then frees the memory held in `remains`.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace horde {
namespace {

Node* FindActive(const std::vector<Node*>& nodes, const std::function<bool(const Node&)>& matches) {
    for (Node* node : nodes) {
        // An inactive node hides its whole subtree. Otherwise the search goes depth first, a
        // parent before its children.
        if (!node->ActiveSelf()) continue;
        if (matches(*node)) return node;
        if (Node* found = FindActive(node->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

Scene& Scene::Current() {
    return Engine::Current().GetScene();
}

Scene::~Scene() = default;

void Scene::Load(std::string_view sceneName) {
    // Copied first: the view may point into `name` or into a node, which Unload clears or
    // destroys.
    std::string next(sceneName);
    Unload();
    name = std::move(next);
    InstantiateScene(name);
}

void Scene::Unload() {
    name.clear();
    // Walks a copy, since destroying a root changes the list. A root that has gained a parent
    // meanwhile is passed over.
    for (Node* root : std::vector(Roots())) {
        if (!root->persistent && !root->parent) root->DestroyNow();
    }
}

Node* Scene::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const Node& node) { return node.Tag() == tag; });
}

Node* Scene::FindNamed(std::string_view nodeName) {
    return FindActive(Roots(), [nodeName](const Node& node) { return node.Name() == nodeName; });
}

void Scene::Schedule(Component& component) {
    component.scheduled = true;
    starting.push_back(&component);
}

void Scene::RunStarts() {
    for (size_t i = 0; i < starting.size(); ++i) {  // start hooks may enable more
        Component& component = *starting[i];
        if (!component.running) {
            // It stopped running before its start, so it leaves the queue and the flag must say
            // so.
            component.scheduled = false;
            continue;
        }
        // With [A, B] updating, a C that updates first gives [C, A, B]; otherwise [A, B, C].
        updating.insert(component.UpdatesFirst() ? updating.begin() : updating.end(), &component);
        if (!std::exchange(component.started, true)) component.RunHook(&Component::OnStart, "OnStart");
    }
    starting.clear();
}

void Scene::RunUpdates() {
    for (Component* component : updating) {
        // Tested at each call, because an earlier hook in this pass may have stopped the
        // component.
        if (component->running && component->wantsUpdate) component->RunHook(&Component::OnUpdate, "OnUpdate");
    }
}

void Scene::RunLateUpdates() {
    for (Component* component : updating) {
        if (component->running && component->wantsLateUpdate) {
            component->RunHook(&Component::OnLateUpdate, "OnLateUpdate");
        }
    }
}

void Scene::ForEachRunning(const std::function<void(Component&)>& visit) {
    std::vector<Component*> all;
    for (const Node* root : Roots()) {
        root->ForEachComponent(Node::Search::ActiveOnly, [&](Component& component) { all.push_back(&component); });
    }
    // Visits a collected list, because a hook may change the tree while it is being walked.
    for (Component* component : all) {
        if (component->running) Guarded([&] { visit(*component); }, [&] { return component->Describe(); });
    }
}

void Scene::Suspend(bool suspended) {
    ForEachRunning([suspended](Component& component) { component.OnSuspend(suspended); });
}

void Scene::Quit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Scene::EndFrame() {
    // By index: destruction hooks may doom more.
    for (size_t i = 0; i < doomedNodes.size(); ++i) {
        if (Node* node = doomedNodes[i].Get()) node->DestroyNow();
    }
    doomedNodes.clear();
    for (size_t i = 0; i < doomedComponents.size(); ++i) {
        Component* component = doomedComponents[i].Get();
        if (!component) continue;
        component->Finish();
        auto& siblings = component->node->components;
        const auto owner = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // The object outlives its place in the node, because `starting` and `updating` may still
        // point at it.
        remains.push_back(std::move(*owner));
        siblings.erase(owner);
    }
    doomedComponents.clear();

    std::erase_if(starting, [](const Component* component) { return component->finished; });
    std::erase_if(updating, [](Component* component) {
        // A component that has stopped, or wants neither update, leaves the list, and its flag
        // falls with it.
        component->scheduled = component->running && (component->wantsUpdate || component->wantsLateUpdate);
        return !component->scheduled;
    });
    remains.clear();
}

void Scene::DestroyAll() {
    while (!Roots().empty()) Roots().back()->DestroyNow();
    // Destroyed objects are held until the end of a frame, so one is ended here.
    EndFrame();
}

}  // namespace horde
