/// A projectile whose shape and behaviour a test sets, and which notes what happens to it.
#pragma once

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/entity/PlayerTool.h"
#include "framework/AppContext.h"
#include "framework/managers/MainAssetManager.h"

namespace horde {

class Probe final : public PlayerTool {
public:
    /// It has no template, so it is put into the pool for the entity manager to find.
    static Probe& Make(Vector2 place, float size = 0.25f, Node* parent = nullptr) {
        Probe& probe = Node::Create("Probe").Add<Probe>();
        probe._size = size;
        AppContext::Asset().Release("Probe", probe);
        return GameContext::Entity().Create<Probe>("Probe", Vector3(place, 0), parent);
    }

    void Logic(float /*delta*/) override {
        ++frames;
        if (const Callback action = std::exchange(onNextLogic, nullptr)) action();
    }
    void SyncArea() override { MyArea().enemyTriggers.push_back(this); }
    bool CanStrike() const override { return false; }
    void HandleHit(Enemy& /*enemy*/, int64_t /*damage*/) override {
        ++hits;
        if (diesAtHit) Destroy();
    }
    void TriggerCollision(Entity& /*other*/) override { ++touches; }

    using PlayerTool::_attack, PlayerTool::_knockBack, PlayerTool::_size;
    using PlayerTool::collisionStyle, PlayerTool::_hitDir, PlayerTool::_hitRect, PlayerTool::_hollowSize;

    Callback onNextLogic;
    bool diesAtHit = false;
    int frames = 0;
    int hits = 0;
    int touches = 0;
    int cleanUps = 0;

private:
    void CleanUp() override { ++cleanUps; }
};

}  // namespace horde
