/// The tree of nodes, and the running of their hooks. Owned by the engine.
#pragma once

#include "engine/scene/Node.h"

namespace horde {

class Scene {
public:
    static Scene& Current();
    ~Scene();

    /// Destroys the roots that are not kept across scenes and builds content/scenes/<name>.json, both at once.
    /// The caller may be among the destroyed: its memory lasts until the end of the frame.
    void Load(std::string_view sceneName);
    void Unload();
    /// Empty when none is loaded.
    const std::string& Name() const { return name; }

    const std::vector<Node*>& Roots() { return roots.All(); }
    /// The first active node with that tag or name, or null.
    Node* FindWithTag(std::string_view tag);
    Node* FindNamed(std::string_view nodeName);
    size_t NodeCount() const { return nodeCount; }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void Schedule(Component& component);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void Suspend(bool suspended);
    void Quit();
    void EndFrame();
    void DestroyAll();
    void ForEachRunning(const std::function<void(Component&)>& visit);

    std::string name;
    Node::Siblings roots;
    size_t nodeCount = 0;
    std::vector<Component*> starting;  // join `updating` at the next frame
    std::vector<Component*> updating;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> remains;  // destroyed in this frame, freed at its end
};

}  // namespace horde
