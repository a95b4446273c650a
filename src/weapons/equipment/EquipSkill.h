/// The base of the skills that worn equipment gives; the hot-update module defines them. The hero owns them from its
/// set-up until it is recycled.
#pragma once

#include <vector>

#include "data/EquipEffects.h"
#include "engine/core/Lifetime.h"

namespace horde {

class Player;
struct EquipBulletData;
struct EquipSkillConfigData;

class EquipSkill {
public:
    virtual ~EquipSkill() = default;

    /// Reads the row, and runs OnInit.
    void Bind(const EquipSkillConfigData& skill);
    /// Takes the row and reads its parameters, as Bind does before OnInit; needs no hero. A parameter that the row
    /// lacks is a ShortCell.
    void Read(const EquipSkillConfigData& skill);

    /// The EquipBulletId of each effect entity that the skill has the hero make.
    virtual std::vector<int> Bullets() const { return {}; }
    /// The row of each of Bullets, looked up as each bullet looks it up when it is made; needs no hero, only the row
    /// read. One that is not there is a MissingRow that names the effect of the skill's row.
    std::vector<const EquipBulletData*> BulletRows() const;

    virtual void OnOccasion(Occasion /*occa*/) {}
    virtual void OnInit() {}
    /// The game calls neither of these. A skill that needs a tick asks for it with Player::RequestTick.
    virtual void Tick(float /*dt*/) {}
    virtual void End() {}

protected:
    /// Takes what the skill needs of the row's parameters, with Param.
    virtual void ReadParams() {}
    /// The row's parameter at `index`.
    float Param(size_t index) const;
    /// OnOccasion then hears every occasion, until the hero dies or is recycled.
    void ListenOccasion();
    static Player& Master();
    /// For the skill's timers and listeners.
    LifeToken Activity() const { return lifetime.Token(); }

    const EquipSkillConfigData* _skill = nullptr;

private:
    Lifetime lifetime;
};

}  // namespace horde
