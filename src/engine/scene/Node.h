/// A named place in the scene: a 3D transform, components and children. The scene owns every node.
///
/// Euler angles are in degrees, apply z first, then x, then y, and read back as they were written.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace horde {

class Json;

/// Maps a node's local space to the world.
struct Affine {
    glm::mat3 basis{1};
    Vector3 origin;

    Vector3 Apply(Vector3 point) const { return basis * point + origin; }
};

class Node final : public Object {
public:
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    /// "root/child/grandchild".
    std::string FullPath() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// For a root: a scene change leaves it alone.
    void KeepAcrossScenes() { persistent = true; }
    /// Destroys the node and its descendants at the end of the frame.
    void Destroy();
    /// Runs the hooks and leaves the hierarchy at once. The memory stays valid until the end of the frame.
    void DestroyNow();
    /// Cancels every tween, timer, routine, listener and looping sound that this node, its components and its
    /// descendants have started. Run whenever an object goes back to its pool.
    void EndActivities();

    // Hierarchy

    enum class Keep { Local, World };

    Node* Parent() const { return parent; }
    Node& Root();
    /// The node becomes the last child; null makes it a root.
    void SetParent(Node* newParent, Keep keep = Keep::Local);
    const std::vector<Node*>& Children() const;
    int ChildCount() const { return static_cast<int>(Children().size()); }
    Node& Child(int index) const;
    int SiblingIndex() const;
    /// Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    /// "a/b" is a grandchild, ".." the parent and "" or "." the node itself. Find gives null where Get throws.
    Node* Find(std::string_view path);
    Node& Get(std::string_view path);
    /// Made as the top of a template, and so one thing, such as a monster with all its parts.
    bool IsTemplateRoot() const { return templateRoot; }

    // Transform

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) {
        localPosition = value;
        Moved();
    }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) {
        localScale = value;
        Moved();
    }
    void SetLocalScale(float uniform) { SetLocalScale(Vector3(uniform)); }
    Vector3 LocalEuler() const { return localEuler; }
    void SetLocalEuler(Vector3 degrees) {
        localEuler = degrees;
        rotationStale = true;
        Moved();
    }

    Vector3 Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }
    void SetPosition(Vector3 world) { SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world); }
    Vector3 Euler() const;
    void SetEuler(Vector3 degrees);
    /// The product of the local scales from the root down.
    Vector3 WorldScale() const;

    const Affine& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Set whenever this node's world transform changes, until somebody clears it.
    bool HasChanged() const { return changed; }
    void ClearChanged();

    // Components. The searches use checked casts: keep their results rather than search in every frame.

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        Begin(added);
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* FindComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetComponent() const {
        T* found = FindComponent<T>();
        if (!found) FailMissing(typeid(T));
        return *found;
    }

    enum class Search { ActiveOnly, All };

    /// These two take in the node itself, and go depth first.
    template <class T>
    T* FindInChildren(Search search = Search::All) const {
        if (search == Search::ActiveOnly && !activeInHierarchy) return nullptr;
        if (T* found = FindComponent<T>()) return found;
        for (const Node* child : Children()) {
            if (T* found = child->FindInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::All) const {
        std::vector<T*> all;
        ForEachComponent(search, [&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    /// Takes in the node itself.
    template <class T>
    T* FindInParents() const {
        T* found = FindComponent<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    /// `visit` must not change the hierarchy.
    void ForEachComponent(Search search, const std::function<void(Component&)>& visit) const;

private:
    friend class Component;
    friend class NodeBuilder;
    friend class Scene;

    /// Children in order. Taking one out only leaves a gap, which the next reader closes: pools re-parent a lot.
    class Siblings {
    public:
        void Add(Node& node);
        void Remove(Node& node);
        void Move(Node& node, int index);
        const std::vector<Node*>& All();

    private:
        void Renumber();

        std::vector<Node*> nodes;
        size_t gaps = 0;
    };

    explicit Node(std::string name) : name(std::move(name)) {}

    void Moved() {
        if (!worldStale) MarkWorldStale();
    }
    void MarkWorldStale();
    const glm::mat3& LocalRotation() const;
    glm::mat3 WorldRotation() const;
    Siblings& MySiblings() const;
    void Attach(std::unique_ptr<Component> component);
    static void Begin(Component& component);
    /// Runs the first hooks of subtrees that were built without them.
    static void BeginTrees(const std::vector<Node*>& tops);
    void RefreshActive();
    void Finish();
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    Vector3 localPosition;
    Vector3 localScale{1};
    Vector3 localEuler;
    mutable bool worldStale = true;  // when set, it is set for all descendants too
    mutable bool rotationStale = false;
    bool changed = true;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool persistent = false;
    bool templateRoot = false;
    bool finished = false;
    Node* parent = nullptr;
    mutable Affine localToWorld;
    mutable glm::mat3 localRotation{1};

    mutable Siblings children;
    size_t siblingSlot = 0;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    const Json* description = nullptr;  // what the node was built from, for Clone
};

}  // namespace horde
