/// Owns the pools of plain objects: timers, integer lists, bullet-curtain emitters. It never frees one, so a pointer
/// to an object that was given back stays valid.
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/core/Error.h"
#include "framework/IPool.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainPoolManager : public EmptyTick {
public:
    /// A reused or new object, never null, whose Alloc hook has run.
    template <class T>
    T* Alloc() {
        const Factory make = []() -> std::unique_ptr<IPool> { return std::make_unique<T>(); };
        return static_cast<T*>(&Take(typeid(T), make));
    }

    /// Runs the object's Release hook and keeps it for reuse.
    template <class T>
    void Release(T* object) {
        IPool& pooled = Require(object, "object to release");
        Give(typeid(pooled), pooled);
    }

    // For the module's own use.
    using EmptyTick::Init;
    virtual void Init(int /*count*/) { NotImplemented(); }
    virtual IPool* Alloc(std::string_view /*type*/) { NotImplemented(); }
    virtual void Release(std::string_view /*type*/) { NotImplemented(); }

protected:
    using Factory = std::unique_ptr<IPool> (*)();

    // What the two templates call. These run the hooks.
    virtual IPool& Take(std::type_index type, Factory make) = 0;
    virtual void Give(std::type_index type, IPool& object) = 0;
};

}  // namespace horde
