/// The saved record of talent progress and of the weapons that it has newly made available.
#pragma once

#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"

namespace horde {

struct EvolutionInfo {
    int talentIndex = 0;
    int talentSpecialIndex = 0;
    std::vector<int> newWeaponList;

    HORDE_FIELDS(talentIndex, talentSpecialIndex, newWeaponList)
};

class EvolutionData final : public IData<EvolutionInfo> {
public:
    int TalentIndex() const { return Data().talentIndex; }
    void SetTalentIndex(int value) { Edit().talentIndex = value; }
    int TalentSpecialIndex() const { return Data().talentSpecialIndex; }
    void SetTalentSpecialIndex(int value) { Edit().talentSpecialIndex = value; }

    void AddNewWeapon(int weaponId) { Edit().newWeaponList.push_back(weaponId); }
    void RemoveNewWeapon(int weaponId) { RemoveFirst(Edit().newWeaponList, weaponId); }
};

}  // namespace horde
