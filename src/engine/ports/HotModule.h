/// The classes of a hot-update module, by name.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Strings.h"

namespace horde {

/// The base of everything that a module makes by name.
struct ModuleObject {
    virtual ~ModuleObject() = default;
};

class HotModule {
public:
    template <class T>
    void Add(std::string name) {
        factories[std::move(name)] = [] { return std::make_unique<T>(); };
    }

    /// Null when the module has no class of that name.
    std::unique_ptr<ModuleObject> Create(std::string_view name) const {
        const auto found = factories.find(name);
        return found == factories.end() ? nullptr : found->second();
    }

private:
    NameMap<std::function<std::unique_ptr<ModuleObject>()>> factories;
};

}  // namespace horde

/// The one function that a module must export: it adds its classes.
extern "C" void HordeRegisterModule(horde::HotModule& module);
