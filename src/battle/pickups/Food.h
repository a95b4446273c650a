/// Food, which heals the hero.
#pragma once

#include "battle/pickups/GameTool.h"

namespace horde {

class Food final : public GameTool {
public:
    Food() : GameTool(0.25f) {}

private:
    void GetGameTool() override;
};

}  // namespace horde
