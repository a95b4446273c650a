#include "battle/hero/Player.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "hotupdate/managers/EquipManager.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"

namespace horde {

/// Every piece, with the skills that the hero takes from it when it is worn, and each tile of the home window's skill
/// row, as the home window makes it.
void CheckEquipment(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (!stage.Config()) return;
    const std::string file = tables.FileOf(EquipConfigDatabase::DATA_PATH);
    for (const EquipConfigData& piece : tables.theEquipConfig->GetAllDataList()) {
        Make(
            tables, fmt::format("{} row {}", file, piece.iD), [&] { Player::SkillsOfPiece(piece.iD); }, problems);
    }
    // The tile of a piece whose skill is missing is told above, as the hero's.
    for (const EquipConfigData* piece : EquipManager().Choices(EquipManager::skillSlot)) {
        if (piece->skillId > 0) continue;
        Make(
            tables, fmt::format("{} row {}", file, piece->iD), [&] { Player::SkillOf(*piece); }, problems);
    }
}

}  // namespace horde
