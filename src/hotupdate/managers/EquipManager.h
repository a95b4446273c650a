/// What the hero takes into battle. Nothing has to be earned: the player may wear any piece of the equipment table.
#pragma once

#include "framework/managers/MainEquipManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {

class EquipManager final : public Passive<MainEquipManager> {
public:
    static constexpr int weaponSlot = 1;  // gives the starting weapon
    static constexpr int skillSlot = 2;   // gives an equipment skill
    static constexpr int nothing = -1;

    /// The pieces that fit a slot, in the order of their table.
    std::vector<const EquipConfigData*> Choices(int equipType) const;
    /// Takes one of the choices, or `nothing`.
    void WearEquip(int equipType, int equipId) override;
    /// A saved piece that the table no longer has counts as nothing.
    int GetWearEquipId(int equipType) override;

    /// The hero's own, and the base value of the piece in the weapon slot (attack) or the skill slot (life).
    float GetAttack() override;
    float GetHp() override;

    const EquipConfigData* GetEquipCfg(int equipId) override;
    const EquipSkillConfigData* GetEquipSkillCfg(int skillId) override;

private:
    float WornValue(int equipType);
};

}  // namespace horde
