/// A chest. It does not fly: a touch pauses the battle and opens its window. Far off the screen, an arrow points at it.
#pragma once

#include "battle/pickups/GameTool.h"

namespace horde {

class IBoxGuider;
class IUIGame;

class GameBox final : public GameTool {
public:
    GameBox() : GameTool(0.5f) {}

    void Logic(float delta) override;

private:
    void CleanUp() override;
    void UpdateGuide(IUIGame& window);
    void Open();
    IBoxGuider* Guide() const { return guideExists.Alive() ? guide : nullptr; }

    IBoxGuider* guide = nullptr;
    LifeToken guideExists;  // the arrow hangs in the battle window, and may be destroyed with it
};

}  // namespace horde
