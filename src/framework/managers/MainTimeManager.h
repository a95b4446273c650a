/// Game time.
#pragma once

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainTimeManager : public ITick {
public:
    /// The seconds by which game logic advances in this frame.
    virtual float deltaTime() const = 0;

    // For the module's own use.
    virtual float Scale() const { NotImplemented(); }
    virtual void SetScale(float /*value*/) { NotImplemented(); }
    virtual float realDelta() const { NotImplemented(); }
    virtual float Now() const { NotImplemented(); }
};

}  // namespace horde
