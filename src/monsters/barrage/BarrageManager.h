/// Ticks the running bullet-curtain emitters, which it takes from the pool manager. GameContext::Barrage().
#pragma once

#include <vector>

#include "framework/ITick.h"

namespace horde {

class Shooter;

class BarrageManager final : public ISceneManager {
public:
    void Init() override { shooters.clear(); }
    void Enter() override {}
    void Reload() override {}
    void Tick() override;
    void Exit() override;

    /// The caller must start it.
    Shooter& NewShooter();
    const std::vector<Shooter*>& Shooters() const { return shooters; }

private:
    std::vector<Shooter*> shooters;
};

}  // namespace horde
