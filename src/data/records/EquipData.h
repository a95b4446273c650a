/// The saved record of the six equipment slots: their levels and what is worn in them.
#pragma once

#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"

namespace horde {

struct EquipInfo {
    NullableList<int> equipLvs;
    NullableList<int> wearList;
    bool bBetter = false;
    std::vector<int> betterList;

    HORDE_FIELDS(equipLvs, wearList, bBetter, betterList)
};

class EquipData final : public IData<EquipInfo> {
public:
    bool BBetter() const { return Data().bBetter; }
    void SetBBetter(bool value) { Edit().bBetter = value; }

    /// An equipment type is a slot's number, 1 to 6.
    int GetEquipLv(int equipType) const;
    void UpgradeEquipLv(int equipType, int addLv);
    /// -1 for an empty slot.
    int GetWearEquipId(int equipType) const;
    void WearEquip(int equipType, int equipId);

    void AddBetterList(int id) { Edit().betterList.push_back(id); }
    void RemoveBetterList(int id) { RemoveFirst(Edit().betterList, id); }
    bool CheckBetterList(int id) const { return Holds(Data().betterList, id); }

private:
    void OnInitData() override;
};

}  // namespace horde
