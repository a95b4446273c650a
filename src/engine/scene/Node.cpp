/*
 * Keeps the tree of nodes and what follows from it: activity, world transforms and the order of
 * siblings. Activity is pushed down at once by RefreshActive, and hooks run on the way. Transforms
 * are only marked stale on the way down and worked out when somebody reads them; gaps among
 * siblings likewise wait for the next reader. Destruction goes through Finish, which runs the
 * hooks, takes the descendants along and then hands the node to the scene.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include <glm/matrix.hpp>

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace horde {
namespace {

// The matrices are written column by column, and the rightmost factor, z, acts first. EulerOf
// relies on this order.
glm::mat3 RotationOf(Vector3 degrees) {
    const Vector3 angle = degrees * degreesToRadians;
    const float sx = std::sin(angle.x), cx = std::cos(angle.x);
    const float sy = std::sin(angle.y), cy = std::cos(angle.y);
    const float sz = std::sin(angle.z), cz = std::cos(angle.z);
    const glm::mat3 aboutX(1, 0, 0, 0, cx, sx, 0, -sx, cx);
    const glm::mat3 aboutY(cy, 0, -sy, 0, 1, 0, sy, 0, cy);
    const glm::mat3 aboutZ(cz, sz, 0, -sz, cz, 0, 0, 0, 1);
    return aboutY * aboutX * aboutZ;
}

// Reads the angles out of the product in RotationOf, where m[2] is (sin y cos x, -sin x, cos y cos
// x). Near x = ±90 cos x vanishes and only a mix of y and z can be told, so z is given as 0: (90,
// 30, 10) comes back as (90, 20, 0). The clamp keeps a rounding error just past 1 from making asin
// give NaN.
Vector3 EulerOf(const glm::mat3& m) {
    const float x = std::asin(Clamp(-m[2].y, -1, 1));
    const bool alongPole = std::abs(m[2].y) > 0.99999f;  // y and z then turn about the same axis
    const float y = alongPole ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float z = alongPole ? 0 : std::atan2(m[0].y, m[1].y);
    return Vector3(x, y, z) * radiansToDegrees;
}

Vector3 DivideOrZero(Vector3 a, Vector3 b) {
    return {b.x == 0 ? 0 : a.x / b.x, b.y == 0 ? 0 : a.y / b.y, b.z == 0 ? 0 : a.z / b.z};
}

// Without a turned ancestor the angles need no trip through a matrix, which would turn a y of 270
// into -90.
bool HasTurnedAncestor(const Node& node) {
    const Node* parent = node.Parent();
    return parent && (parent->LocalEuler() != Vector3() || HasTurnedAncestor(*parent));
}

void CollectComponents(const Node& node, std::vector<Component*>& childrenFirst) {
    for (const Node* child : node.Children()) CollectComponents(*child, childrenFirst);
    for (const auto& component : node.Components()) childrenFirst.push_back(component.get());
}

}  // namespace

void Node::Siblings::Add(Node& node) {
    // Bounds the list when nodes come and go but nobody reads it: with 10 slots, the sixth gap has
    // it closed up at the next Add.
    if (gaps > nodes.size() / 2) All();
    node.siblingSlot = nodes.size();
    nodes.push_back(&node);
}

void Node::Siblings::Remove(Node& node) {
    // The last leaves no gap, which keeps the destruction of a large pool linear.
    if (node.siblingSlot + 1 == nodes.size()) return nodes.pop_back();
    // Nothing shifts, so the slots of the other siblings stay right until All closes the gap.
    nodes[node.siblingSlot] = nullptr;
    ++gaps;
}

void Node::Siblings::Move(Node& node, int index) {
    Remove(node);
    All();
    // The index counts without the node itself: in A B C, moving A to 2 gives B C A.
    nodes.insert(nodes.begin() + Clamp(index, 0, static_cast<int>(nodes.size())), &node);
    Renumber();
}

// Gives the list itself, not a copy. Adding or removing a sibling changes it under a running loop,
// so loops that run hooks go by index.
const std::vector<Node*>& Node::Siblings::All() {
    if (std::exchange(gaps, 0) > 0) {
        std::erase(nodes, nullptr);
        Renumber();
    }
    return nodes;
}

void Node::Siblings::Renumber() {
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->siblingSlot = i;
}

Node& Node::Create(std::string name, Node* parent) {
    // Finish empties the children only once, so a child added after that would outlive its parent.
    if (parent && parent->finished) Fail("cannot add {} to the destroyed {}", name, parent->name);
    Node& node = *new Node(std::move(name));  // the scene frees it after Finish
    node.parent = parent;
    node.activeInHierarchy = !parent || parent->activeInHierarchy;
    node.MySiblings().Add(node);
    ++Scene::Current().nodeCount;
    return node;
}

Node::~Node() = default;

std::string Node::FullPath() const {
    return parent ? parent->FullPath() + "/" + name : name;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive();
}

void Node::RefreshActive() {
    const bool active = activeSelf && !finished && (!parent || parent->activeInHierarchy);
    // Descendants depend on this node only through this flag, so if it stays the same, the whole
    // subtree does.
    if (activeInHierarchy == active) return;
    activeInHierarchy = active;
    // By index: the hooks may add components and children. One that takes a child away shifts the rest, so the walk
    // starts again; those that are up to date do nothing.
    for (size_t i = 0; i < Children().size();) {
        Node* child = Children()[i];
        child->RefreshActive();
        i = i < Children().size() && Children()[i] == child ? i + 1 : 0;
    }
    for (size_t i = 0; i < components.size(); ++i) {
        // Ends the routines of disabled components too, and before OnDisable runs.
        // SetEnabled(false) alone leaves them running.
        if (!activeInHierarchy) components[i]->routines.End();
        components[i]->RefreshRunning();
    }
}

void Node::Destroy() {
    Scene::Current().doomedNodes.emplace_back(this);
}

void Node::DestroyNow() {
    if (finished) return;
    // Comes first, since the loop in the parent's Finish ends only when its list is empty.
    // `parent` itself stays set, so FullPath still works in the hooks' messages.
    MySiblings().Remove(*this);
    Finish();
}

void Node::Finish() {
    finished = true;
    // With `finished` set, this turns the whole subtree inactive, so every OnDisable in it comes
    // before the first OnDestroy.
    RefreshActive();
    for (size_t i = 0; i < components.size(); ++i) components[i]->Finish();
    while (!Children().empty()) Children().back()->DestroyNow();
    activity.End();
    existence.End();
    Scene& scene = Scene::Current();
    --scene.nodeCount;
    scene.remains.emplace_back(this);
}

// Unlike Finish, this leaves `existence` alone: handles to the pooled node and its components stay
// valid.
void Node::EndActivities() {
    activity.End();
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->routines.End();
        components[i]->activity.End();
    }
    for (size_t i = 0; i < Children().size(); ++i) Children()[i]->EndActivities();
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

Node::Siblings& Node::MySiblings() const {
    return parent ? parent->children : Scene::Current().roots;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (newParent == parent || finished) return;
    // Refuses a loop, such as a node put under its own grandchild, and a destroyed branch, before
    // anything has changed.
    for (const Node* above = newParent; above; above = above->parent) {
        if (above == this || above->finished) Fail("cannot put {} under {}", FullPath(), newParent->FullPath());
    }
    const auto relink = [&] {
        // MySiblings goes by `parent`, so the removal must come before the assignment and the Add
        // after it.
        MySiblings().Remove(*this);
        parent = newParent;
        MySiblings().Add(*this);
        Moved();
    };
    if (keep == Keep::World) {
        // Read before relinking, while they still follow from the old parent.
        const Vector3 position = Position(), euler = Euler(), scale = WorldScale();
        relink();
        SetPosition(position);
        SetEuler(euler);
        // A world scale of 6 under a parent scaled by 3 becomes a local 2.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    } else {
        relink();
    }
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged();
    // Comes after OnParentChanged, so components know of the new parent before OnEnable or
    // OnDisable runs.
    RefreshActive();
}

const std::vector<Node*>& Node::Children() const {
    return children.All();
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child {}", FullPath(), index);
    return *Children()[index];
}

int Node::SiblingIndex() const {
    // Closes the gaps, as a slot is an index only without them: in A, gap, C the slot of C goes
    // from 2 to 1.
    MySiblings().All();
    return static_cast<int>(siblingSlot);
}

void Node::SetSiblingIndex(int index) {
    if (!finished) MySiblings().Move(*this, index);
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Node* next = step == "." ? this : step == ".." ? parent : nullptr;
    if (!next) {
        // Of several children with the same name, the first is taken.
        const auto found = std::ranges::find(Children(), step, &Node::name);
        if (found == Children().end()) return nullptr;
        next = *found;
    }
    // For "a/b/c" the rest is "b/c". After a closing slash it is empty, which gives the node
    // itself.
    return slash == std::string_view::npos ? next : next->Find(path.substr(slash + 1));
}

Node& Node::Get(std::string_view path) {
    Node* found = Find(path);
    if (!found) Fail("no node \"{}\" under {}", path, FullPath());
    return *found;
}

// Moved stops at a node that is stale already, because all below it are stale too. LocalToWorld
// keeps this true by refreshing the ancestors before the node. A fresh node under a stale parent
// would miss later moves.
void Node::MarkWorldStale() {
    worldStale = changed = true;
    for (Node* child : Children()) child->Moved();
}

void Node::ClearChanged() {
    LocalToWorld();  // a move is noticed only on a node whose world transform is fresh
    changed = false;
}

const glm::mat3& Node::LocalRotation() const {
    if (std::exchange(rotationStale, false)) localRotation = RotationOf(localEuler);
    return localRotation;
}

glm::mat3 Node::WorldRotation() const {
    return parent ? parent->WorldRotation() * LocalRotation() : LocalRotation();
}

Vector3 Node::Euler() const {
    return HasTurnedAncestor(*this) ? EulerOf(WorldRotation()) : localEuler;
}

void Node::SetEuler(Vector3 degrees) {
    // The transpose of a rotation is its inverse, so this takes the parent's turn off: a world y
    // of 120 under a parent turned by 90 becomes a local 30.
    if (HasTurnedAncestor(*this)) degrees = EulerOf(glm::transpose(parent->WorldRotation()) * RotationOf(degrees));
    SetLocalEuler(degrees);
}

Vector3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Affine& Node::LocalToWorld() const {
    if (!worldStale) return localToWorld;
    const glm::mat3& rotation = LocalRotation();
    // Scaling the columns means that a point is scaled first, then turned, then moved.
    localToWorld = {{rotation[0] * localScale.x, rotation[1] * localScale.y, rotation[2] * localScale.z},
                    localPosition};
    if (parent) {
        const Affine& outer = parent->LocalToWorld();
        localToWorld = {outer.basis * localToWorld.basis, outer.Apply(localPosition)};
    }
    worldStale = false;
    return localToWorld;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    // Undone one level at a time, so that a scale of 0 on one axis spoils no other.
    Vector3 point = (parent ? parent->InverseTransformPoint(world) : world) - localPosition;
    // A vector on the left multiplies by the transpose, which undoes the rotation. The steps
    // reverse LocalToWorld: position, rotation, scale.
    if (localEuler != Vector3()) point = point * LocalRotation();
    return localScale == Vector3(1) ? point : DivideOrZero(point, localScale);
}

void Node::ForEachComponent(Search search, const std::function<void(Component&)>& visit) const {
    // Only the activity of nodes counts; disabled components are still visited.
    if (search == Search::ActiveOnly && !activeInHierarchy) return;
    for (const auto& component : components) visit(*component);
    for (const Node* child : Children()) child->ForEachComponent(search, visit);
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    components.push_back(std::move(component));
}

void Node::Begin(Component& component) {
    component.OnBound();
    // Set before OnCreate, unlike in BeginTrees, so a SetEnabled in that hook takes effect at
    // once.
    component.created = true;
    component.RunHook(&Component::OnCreate, "OnCreate");
    component.RefreshRunning();
}

// Goes in passes over all the trees, so that each OnCreate finds every component bound, and no
// component of theirs runs before the last OnCreate is done.
void Node::BeginTrees(const std::vector<Node*>& tops) {
    std::vector<Component*> all;
    for (const Node* top : tops) {
        top->ForEachComponent(Search::All, [](Component& component) { component.OnBound(); });
        CollectComponents(*top, all);
    }
    for (Component* component : all) {
        // An earlier hook may have destroyed the component's node. The pointer still holds, as the
        // memory lasts until the end of the frame.
        if (!component->finished) component->RunHook(&Component::OnCreate, "OnCreate");
    }
    for (Component* component : all) {
        component->created = true;
        component->RefreshRunning();
    }
}

void Node::FailMissing(const std::type_info& type) const {
    Fail("{} has no {}", FullPath(), TypeName(type));
}

}  // namespace horde
