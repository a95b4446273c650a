/// A coin of the daily-gold battle. Those that still lie about when the battle ends are credited by the level flow.
#pragma once

#include "battle/pickups/GameTool.h"

namespace horde {

class Gold final : public GameTool {
public:
    Gold() : GameTool(0.25f) {}

    bool IsTrigger() const override { return false; }
    void InitProp(const SetupArgs& o) override;
    void InitParam(int value) { addGold = value; }
    /// Sends a coin that has not been collected to the hero, for show: it credits nothing when it arrives.
    void AutoFly();

    int addGold = 0;  // 0 once collected

private:
    void GetGameTool() override;

    bool bAutoFly = false;
};

}  // namespace horde
