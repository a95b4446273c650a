/// Ticks the running bullet-curtain emitters, which it takes from the pool manager. GameContext::Barrage().
#pragma once

#include <vector>

#include "framework/ITick.h"

namespace horde {

class Entity;
class Shooter;
struct Barrage;
struct SkillData;

class BarrageManager final : public ISceneManager {
public:
    void Init() override { shooters.clear(); }
    void Enter() override {}
    void Reload() override {}
    void Tick() override;
    void Exit() override;

    /// The caller must start it.
    Shooter& NewShooter();
    /// Starts the skill's own curtain (stage 0) or one of its sub-curtains at the master, aimed at the hero. When the
    /// skill has no such stage, or names an unknown curtain, it logs an error and starts nothing.
    void Fire(const SkillData& skill, int stage, Entity& master);
    /// The curtain that Fire starts for that stage of the skill, or null when it starts none.
    static const Barrage* CurtainOf(const SkillData& skill, int stage);
    const std::vector<Shooter*>& Shooters() const { return shooters; }

private:
    std::vector<Shooter*> shooters;
};

}  // namespace horde
