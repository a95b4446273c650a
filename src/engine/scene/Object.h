/// What nodes and components share: they can be referred to weakly, and what they start ends with them.
#pragma once

#include <concepts>

#include "engine/core/Error.h"
#include "engine/core/Lifetime.h"

namespace horde {

class Object {
public:
    virtual ~Object() = default;

    /// Alive until the object is destroyed.
    LifeToken Existence() const { return existence.Token(); }

    /// Alive until the object is destroyed or its activities are ended, as when it goes back to a pool. Hand it to
    /// every timer and listener that the object starts; its tweens and routines take it by themselves.
    LifeToken Activity() const { return activity.Token(); }
    Lifetime& ActivityLifetime() { return activity; }

protected:
    Lifetime existence;
    Lifetime activity;
};

/// A checked weak reference to a node or component: null once that is destroyed. Using a null one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : object(object), existence(object ? object->Existence() : LifeToken()) {}

    T* Get() const { return existence.Alive() ? object : nullptr; }
    T& operator*() const { return Require(Get(), "object: it was destroyed or never set"); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    LifeToken existence;
};

}  // namespace horde
