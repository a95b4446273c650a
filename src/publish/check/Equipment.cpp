#include <set>

#include "battle/hero/Player.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "hotupdate/managers/EquipManager.h"
#include "hotupdate/managers/EquipSkillCreator.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"
#include "weapons/equipment/EquipSkill.h"

namespace horde {
namespace {

/// A skill as the module's creator makes it for a hero who wears it, up to what needs the hero: its class, its
/// parameters, and the rows of the bullets that it has the hero make.
void MakeSkill(const LoadedTables& tables, const EquipSkillConfigData& skill, Problems& problems) {
    const std::string place = fmt::format("{} row {}", tables.FileOf(EquipSkillConfigDatabase::DATA_PATH), skill.iD);
    const std::unique_ptr<EquipSkill> made = EquipSkillCreator::Make(skill);
    if (!made) {
        return problems.push_back(
            fmt::format("{}: effect {} is none that the module has a skill for, so wearing it would do nothing", place,
                        EnumValue(skill.effect)));
    }
    Make(
        tables, place,
        [&] {
            made->Read(skill);
            made->BulletRows();
        },
        problems);
}

}  // namespace

/// Every piece, with the skills that the hero takes from it when it is worn, each made as the hero makes it; each tile
/// of the home window's skill row, as the home window makes it; and the weapon with which each piece of the weapon
/// slot starts a battle.
void CheckEquipment(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (!stage.Config()) return;
    const std::string file = tables.FileOf(EquipConfigDatabase::DATA_PATH);
    std::set<const EquipSkillConfigData*> made;  // a skill that several pieces bring is told once
    for (const EquipConfigData& piece : tables.theEquipConfig->GetAllDataList()) {
        Make(
            tables, fmt::format("{} row {}", file, piece.iD),
            [&] {
                for (const EquipSkillConfigData* skill : Player::SkillsOfPiece(piece.iD)) {
                    if (made.insert(skill).second) MakeSkill(tables, *skill, problems);
                }
            },
            problems);
    }
    const EquipManager pieces;
    // The tile of a piece whose skill is missing is told above, as the hero's.
    for (const EquipConfigData* piece : pieces.Choices(EquipManager::skillSlot)) {
        if (piece->skillId > 0) continue;
        Make(
            tables, fmt::format("{} row {}", file, piece->iD), [&] { Player::SkillOf(*piece); }, problems);
    }
    for (const EquipConfigData* piece : pieces.Choices(EquipManager::weaponSlot)) {
        Make(
            tables, fmt::format("{} row {}", file, piece->iD), [&] { Player::WeaponOf(*piece); }, problems);
    }
}

}  // namespace horde
