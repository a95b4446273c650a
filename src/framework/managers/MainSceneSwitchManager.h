/// Moves between the home and battle scenes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainSceneSwitchManager : public EmptyTick {
public:
    /// `action` may be empty, and runs once the scene has loaded. The same holds for LoadGame.
    virtual void LoadHome(bool showSwitch, Callback action) = 0;
    virtual void LoadGame(Callback action, bool showSwitch) = 0;
    virtual bool IsGame() const = 0;

    // For the module's own use.
    virtual void OnLeaveScene(std::string_view /*scene*/) { NotImplemented(); }
    virtual std::string LastScene() const { NotImplemented(); }
    virtual bool IsHome() const { NotImplemented(); }
};

}  // namespace horde
