/// Makes an equipment skill of the class that its row's effect calls for.
#pragma once

#include "framework/managers/MainEquipSkillCreator.h"

namespace horde {

class EquipSkillCreator final : public MainEquipSkillCreator {
public:
    /// An effect that this module has no class for is logged, and gives a skill that does nothing.
    std::unique_ptr<EquipSkill> Create(const EquipSkillConfigData& skill) override;
};

}  // namespace horde
