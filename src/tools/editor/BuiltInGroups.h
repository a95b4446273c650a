/// What the editor makes new records from: a base group for each kind of skill, and a fresh sub-curtain.
#pragma once

#include "data/skills/SkillGroupData.h"

namespace horde {

/// A group without skills or a cell, and with the default trigger.
std::shared_ptr<SkillGroupData> MakeSkillGroup(int id, std::string name);
std::shared_ptr<ParamMap> CreateDefaultTrigger();

/// Each holds one skill. They lack some keys that the battle reads, for which it has defaults.
SharedList<SkillGroupData> MakeBuiltInGroups();

std::shared_ptr<ParamMap> MakeSubBarrage();

}  // namespace horde
