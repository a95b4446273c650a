/*
 * Keeps the level and the worn id of each slot in two parallel lists, which one helper reaches by
 * slot number for reads and writes alike.
 */
#include "data/records/EquipData.h"

#include "engine/core/Numbers.h"

namespace horde {
namespace {

constexpr int slotCount = 6;
constexpr int nothingWorn = -1;

// The deduced types carry constness through: getters receive a const element, writers one that
// they can assign to in place.
auto& Slot(auto& slots, int equipType) {
    if (!slots) Fail("the equipment record has no slots");
    return NthOf(*slots, equipType, "equipment slot");
}

}  // namespace

void EquipData::OnInitData() {
    // Count and value, not two elements: six slots, each at level 1.
    Data().equipLvs.emplace(slotCount, 1);
    Data().wearList.emplace(slotCount, nothingWorn);
}

int EquipData::GetEquipLv(int equipType) const {
    return Slot(Data().equipLvs, equipType);
}

void EquipData::UpgradeEquipLv(int equipType, int addLv) {
    int& level = Slot(Edit().equipLvs, equipType);
    level = WrappingAdd(level, addLv);
}

int EquipData::GetWearEquipId(int equipType) const {
    return Slot(Data().wearList, equipType);
}

void EquipData::WearEquip(int equipType, int equipId) {
    Slot(Edit().wearList, equipType) = equipId;
}

}  // namespace horde
