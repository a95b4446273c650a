/// Makes a component class known to templates. In its source file, inside the namespace: HORDE_COMPONENT(Fuse);
///
/// A template sets the fields of the class's field list: plain values as in JSON; Node*, component pointers and their
/// Handles by a path from the component's own node; sprites, sounds, materials and shaders by name; and vectors and
/// records of these.
#pragma once

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/scene/Node.h"

#define HORDE_COMPONENT(Class) static const bool registered##Class = ::horde::RegisterComponent<Class>(#Class)

namespace horde {

/// The node at a path from `origin`; a path that starts with "/" names a root of the scene first.
Node& ResolvePath(Node& origin, const std::string& path);

template <class T>
void BindField(Node& origin, const Json& json, T& value);

template <class T>
void BindField(Node& origin, const Json& json, T*& pointer) {
    if (json.IsNull()) {
        pointer = nullptr;
        return;
    }
    if constexpr (std::is_same_v<T, Node>) {
        pointer = &ResolvePath(origin, json.AsString());
    } else if constexpr (std::is_const_v<T>) {
        pointer = &Resources::Get<std::remove_const_t<T>>(json.AsString());
    } else {
        pointer = &ResolvePath(origin, json.AsString()).template GetComponent<T>();
    }
}

template <class T>
void BindField(Node& origin, const Json& json, Handle<T>& handle) {
    T* pointer = nullptr;
    BindField(origin, json, pointer);
    handle = pointer;
}

inline void BindField(Node&, const Json& json, std::shared_ptr<Material>& material) {
    material = json.IsNull() ? nullptr : Resources::GetMaterial(json.AsString());
}

template <class T>
void BindField(Node& origin, const Json& json, std::vector<T>& values) {
    values.clear();
    json.ForEachElement([&](const Json& element) { BindField(origin, element, values.emplace_back()); });
}

template <class T>
void BindField(Node& origin, const Json& json, T& value) {
    if constexpr (HasFields<T>) {
        json.ForEachMember([&](const std::string& name, const Json& member) {
            bool known = name == "class";
            ForEachField(value, [&](std::string_view field, auto& target) {
                if (field != name) return;
                BindField(origin, member, target);
                known = true;
            });
            if (!known) Fail("no such field");
        });
    } else {
        ReadJson(json, value);
    }
}

struct ComponentClass {
    std::function<std::unique_ptr<Component>()> create;
    void (*bind)(Component& component, const Json& fields);
};

bool RegisterComponentClass(std::string_view name, ComponentClass type);
/// A component of the class registered under `name`, on no node, as a template's would be before it is bound; null
/// when no class has that name. For asking what a class is.
std::unique_ptr<Component> MakeComponent(std::string_view name);

/// With `arguments` for the constructor, one C++ class can stand under several names.
template <class T, class... Args>
bool RegisterComponent(std::string_view name, Args... arguments) {
    const auto create = [arguments...] { return std::unique_ptr<Component>(new T(arguments...)); };
    const auto bind = [](Component& component, const Json& fields) {
        BindField(component.GetNode(), fields, static_cast<T&>(component));
    };
    return RegisterComponentClass(name, {create, bind});
}

}  // namespace horde
