/*
 * Works out the hero's attack and life from the equipment table and the saved choice of pieces.
 * Both go through WornValue, which asks GetWearEquipId for the piece, so an id whose row is gone
 * adds nothing to the base.
 */
#include "hotupdate/managers/EquipManager.h"

#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/records/EquipData.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"

namespace horde {

std::vector<const EquipConfigData*> EquipManager::Choices(int equipType) const {
    std::vector<const EquipConfigData*> pieces = AppContext::Config().Table<EquipConfigDatabase>().GetAllDataArray();
    // The vector is this method's own copy of the pointers, so erasing from it leaves the table as
    // it is.
    std::erase_if(pieces, [&](const EquipConfigData* piece) { return piece->type != equipType; });
    return pieces;
}

void EquipManager::WearEquip(int equipType, int equipId) {
    const EquipConfigData* piece = GetEquipCfg(equipId);
    // Taking a piece off passes `nothing` and skips the check. Otherwise the row must exist and
    // belong to this slot, so a weapon cannot be saved under the skill slot.
    if (equipId != nothing && (!piece || piece->type != equipType)) Fail("no piece {} for slot {}", equipId, equipType);
    Saved<EquipData>().WearEquip(equipType, equipId);
}

int EquipManager::GetWearEquipId(int equipType) {
    const int id = Saved<EquipData>().GetWearEquipId(equipType);
    return GetEquipCfg(id) ? id : nothing;
}

float EquipManager::GetAttack() {
    return GameConfig::HeroBaseAttack + WornValue(weaponSlot);
}

float EquipManager::GetHp() {
    return GameConfig::HeroBaseHp + WornValue(skillSlot);
}

float EquipManager::WornValue(int equipType) {
    const EquipConfigData* piece = GetEquipCfg(GetWearEquipId(equipType));
    return piece ? piece->baseValue : 0;
}

const EquipConfigData* EquipManager::GetEquipCfg(int equipId) {
    return AppContext::Config().Table<EquipConfigDatabase>().GetDataByKey(equipId);
}

const EquipSkillConfigData* EquipManager::GetEquipSkillCfg(int skillId) {
    return AppContext::Config().Table<EquipSkillConfigDatabase>().GetDataByKey(skillId);
}

}  // namespace horde
