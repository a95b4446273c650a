/// Makes the skills of the equipment that the hero wears. Not a manager: it is never ticked.
#pragma once

#include <memory>

#include "engine/ports/HotModule.h"
#include "framework/GlobalInstance.h"

namespace horde {

class EquipSkill;
struct EquipSkillConfigData;

class MainEquipSkillCreator : public ModuleObject, public GlobalInstance<MainEquipSkillCreator> {
public:
    /// A new skill, bound to that row.
    virtual std::unique_ptr<EquipSkill> Create(const EquipSkillConfigData& skill) = 0;
};

}  // namespace horde
