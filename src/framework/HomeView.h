/// The component of the home scene that opens its windows and drives its context.
#pragma once

#include "engine/scene/Component.h"

namespace horde {

class HomeView final : public Component {
public:
    /// Goes to the battle scene, behind the cover.
    void StartGame();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace horde
