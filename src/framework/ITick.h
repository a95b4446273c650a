/// The contracts by which a context drives its managers.
#pragma once

#include "engine/ports/HotModule.h"

namespace horde {

/// Every manager is initialised before any is entered, and all are entered before the first tick.
class ITick : public ModuleObject {
public:
    virtual void Tick() = 0;
    virtual void Init() = 0;
    virtual void Enter() = 0;
};

/// A manager that belongs to one scene.
class ISceneManager : public ITick {
public:
    virtual void Reload() = 0;
    virtual void Exit() = 0;
};

class EmptyTick : public ITick {
public:
    void Tick() override {}
    void Init() override {}
    void Enter() override {}
};

}  // namespace horde
