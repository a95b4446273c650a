/// Makes an equipment skill of the class that its row's effect calls for.
#pragma once

#include "framework/managers/MainEquipSkillCreator.h"

namespace horde {

class EquipSkillCreator final : public MainEquipSkillCreator {
public:
    /// An effect that this module has no class for is logged, and gives a skill that does nothing.
    std::unique_ptr<EquipSkill> Create(const EquipSkillConfigData& skill) override;
    /// A skill of the class that the row's effect calls for, not yet bound, as Create makes it; null for an effect that
    /// this module has no class for.
    static std::unique_ptr<EquipSkill> Make(const EquipSkillConfigData& skill);
};

}  // namespace horde
