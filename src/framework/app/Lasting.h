/// For a service that is made on first use and then stays for the run.
#pragma once

#include "engine/scene/Node.h"

namespace horde {

/// The one T, on a root of its own that survives scene changes.
template <class T>
T& Lasting() {
    static Handle<T> instance;
    if (!instance) {
        Node& node = Node::Create(TypeName(typeid(T)));
        node.KeepAcrossScenes();
        instance = &node.Add<T>();
    }
    return *instance;
}

}  // namespace horde
