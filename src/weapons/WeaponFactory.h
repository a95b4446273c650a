/// Makes the hero's weapons by id. Each family registers its own in its source file:
///     HORDE_WEAPON(HeroSkill::Pistol, PistolSkill);
#pragma once

#include <memory>

#define HORDE_WEAPON(id, Class)           \
    static const bool registered##Class = \
        ::horde::RegisterWeapon(id, []() -> std::shared_ptr<PlayerSkill> { return std::make_shared<Class>(); })

namespace horde {

class PlayerSkill;

bool RegisterWeapon(int weaponId, std::shared_ptr<PlayerSkill> (*create)());

/// Null for an id that names no weapon. The weapon has its id, and gets its statistics from SetLevel.
std::shared_ptr<PlayerSkill> CreateWeapon(int weaponId);

}  // namespace horde
