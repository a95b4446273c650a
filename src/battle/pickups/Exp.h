/// An experience gem. It lies still for a moment and then flies to the hero, however far away he is.
#pragma once

#include "battle/pickups/GameTool.h"

namespace horde {

class SpriteRenderer;
struct Sprite;

class Exp final : public GameTool {
public:
    Exp() : GameTool(0.125f) {}

    bool IsTrigger() const override { return false; }
    void InitProp(const SetupArgs& o) override;
    /// A kind without a picture keeps the one that the gem has.
    void InitParam(int index, int addExp);
    void Logic(float delta) override;
    void SyncArea() override {}

    HORDE_MORE_FIELDS(GameTool, img, kinds)

private:
    void GetGameTool() override;

    SpriteRenderer* img = nullptr;
    std::vector<const Sprite*> kinds;
    int _addExp = 0;
    float curTime = 0;
};

}  // namespace horde
