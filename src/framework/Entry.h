/// The base of every pooled scene object: entities, windows, labels and markers. The asset manager owns the pools.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class Entry : public Component {
public:
    /// Runs when the object is taken from its pool.
    virtual void Alloc() {}
    /// Runs when it is handed back.
    virtual void Release() {}
};

}  // namespace horde
