/*
 * Keeps a table from weapon id to creating function, filled by HORDE_WEAPON's static initialisers
 * and read by CreateWeapon.
 */
#include "weapons/WeaponFactory.h"

#include "weapons/PlayerSkill.h"

namespace horde {
namespace {

// The map is a local static, built on first call, because registrations run before main in no
// fixed order between source files.
auto& Creators() {
    static std::map<int, std::shared_ptr<PlayerSkill> (*)()> creators;
    return creators;
}

}  // namespace

bool RegisterWeapon(int weaponId, std::shared_ptr<PlayerSkill> (*create)()) {
    // For an id already registered, the first function stays and the answer is false.
    return Creators().emplace(weaponId, create).second;
}

std::shared_ptr<PlayerSkill> CreateWeapon(int weaponId) {
    const auto found = Creators().find(weaponId);
    if (found == Creators().end()) return nullptr;
    std::shared_ptr<PlayerSkill> weapon = found->second();
    weapon->skillId = weaponId;
    return weapon;
}

}  // namespace horde
