#include "hotupdate/managers/EquipSkillCreator.h"

#include "data/AutoGenerate/EconomyRows.h"
#include "framework/Debug.h"
#include "weapons/equipment/EquipSkill.h"

namespace horde {

std::unique_ptr<EquipSkill> EquipSkillCreator::Create(const EquipSkillConfigData& skill) {
    Debug::LogWarning("Equipment skill {} has the unknown effect {}", skill.iD, EnumValue(skill.effect));
    auto made = std::make_unique<EquipSkill>();
    made->Bind(skill);
    return made;
}

}  // namespace horde
