/// The seam between the game and the loaded hot-update module: makes objects of the module's classes by name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/io/Json.h"
#include "engine/ports/HotModule.h"

namespace horde::Bridge {

/// The module must outlive every object made from it.
void Bind(const HotModule& module);
void Release();

/// Null when the module has no class of that name. Throws while no module is bound.
std::unique_ptr<ModuleObject> CreateObject(std::string_view typeName);

/// Like CreateObject, and throws when the class is not a T.
template <class T>
std::unique_ptr<T> Create(std::string_view typeName) {
    std::unique_ptr<ModuleObject> object = CreateObject(typeName);
    if (object && !dynamic_cast<T*>(object.get())) Fail("{} does not derive from {}", typeName, TypeName(typeid(T)));
    return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
}

template <class T>
T DeSerialize(std::string_view json) {
    return FromJson<T>(json);
}

}  // namespace horde::Bridge
