/// A checked reference to one use of a pooled entity: null from the moment that the entity goes back to its pool,
/// whatever becomes of the object afterwards. Using a null one throws.
#pragma once

#include <concepts>

#include "engine/core/Error.h"
#include "engine/core/Lifetime.h"

namespace horde {

template <class T>
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(std::nullptr_t) {}
    template <std::derived_from<T> U>
    EntityRef(U* entity) : entity(entity), use(entity ? entity->ThisUse() : LifeToken()) {}

    /// The entity may be dying.
    T* Get() const { return use.Alive() ? entity : nullptr; }
    /// Null for a dying one too.
    T* Living() const { return Get() && !entity->Destroyed() ? entity : nullptr; }

    T& operator*() const { return Require(Get(), "entity: it is back in its pool or was never set"); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* entity = nullptr;
    LifeToken use;
};

}  // namespace horde
