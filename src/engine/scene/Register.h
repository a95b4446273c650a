/// Makes a component class known to templates. In its source file, inside the namespace: HORDE_COMPONENT(Fuse);
///
/// A template sets the fields of the class's field list: plain values as in JSON; Node*, component pointers and their
/// Handles by a path from the component's own node; sprites, sounds, materials and shaders by name; and vectors and
/// records of these. The build refuses a number outside the range that the class declares beside its fields.
#pragma once

#include "engine/core/FieldRanges.h"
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

/// While one lives, building a template or a scene refuses what the game would play wrongly or drop without a word: a
/// number outside the range that its class declares for the field (engine/core/FieldRanges.h), and a member of a
/// scene's top that nothing reads. The build holds one while it builds the content's templates and scenes; the game
/// binds each value as it is given, as it reads a key given twice.
class TemplateSlipsRefused {
public:
    TemplateSlipsRefused();
    ~TemplateSlipsRefused();
    TemplateSlipsRefused(const TemplateSlipsRefused&) = delete;
    TemplateSlipsRefused& operator=(const TemplateSlipsRefused&) = delete;

    static bool Active();
};

namespace detail {

/// Fails with the range's refusal of the value, if it has one; `written` is the value as its own type prints it.
void RefuseOutside(const FieldRange& range, double value, std::string_view written);
void RefuseOutside(const FieldRange& range, size_t count);

template <class T>
void RefuseOutside(const FieldRange& range, const T& value) {
    if constexpr (isNumber<T>) {
        RefuseOutside(range, static_cast<double>(value), fmt::format("{}", value));
    } else if constexpr (isNumberList<T>) {
        RefuseOutside(range, value.size());
        for (const auto& element : value) RefuseOutside(range, element);
    }
}

}  // namespace detail

/// Binds a record's members to its fields, refusing a member that none of them is. Only a component has a `class`.
template <HasFields T>
void BindFields(Node& origin, const Json& json, T& value, bool component) {
    json.ForEachMember([&](const std::string& name, const Json& member) {
        bool known = component && name == "class";
        ForEachField(value, [&](std::string_view field, auto& target) {
            if (field != name) return;
            BindField(origin, member, target);
            known = true;
            if (const FieldRange* range = RangeOf<T>(field); range && TemplateSlipsRefused::Active()) {
                detail::RefuseOutside(*range, target);
            }
        });
        if (!known) Fail("no such field");
    });
}

template <class T>
void BindField(Node& origin, const Json& json, std::optional<T>& value) {
    value.reset();
    if (!json.IsNull()) BindField(origin, json, value.emplace());
}

template <class T>
void BindField(Node& origin, const Json& json, T& value) {
    if constexpr (HasFields<T>) {
        BindFields(origin, json, value, false);
    } else {
        ReadJson(json, value);
    }
}

struct ComponentClass {
    std::function<std::unique_ptr<Component>()> create;
    void (*bind)(Component& component, const Json& fields);
    /// Those of its fields, in the order declared.
    std::span<const FieldRange> ranges;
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
        BindFields(component.GetNode(), fields, static_cast<T&>(component), true);
    };
    return RegisterComponentClass(name, {create, bind, RangesOf<T>()});
}

/// Each range that a class which templates may name declares for its fields, by the name, in the order of the names.
std::vector<std::pair<std::string_view, const FieldRange*>> TemplateRanges();

}  // namespace horde
