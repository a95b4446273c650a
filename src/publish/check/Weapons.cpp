#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "framework/GameConfig.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"
#include "weapons/PlayerSkill.h"
#include "weapons/UIBaseSkill.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

/// One weapon as a battle makes it: by the factory, from its rows; and for a weapon that is offered, each level that
/// an offer leads to up to the top, with the words for each attribute that a card shows, and the super that the top
/// level becomes. The rows that each level adds are read only through these rows, and a missing one adds nothing.
void MakeWeapon(const LoadedTables& tables, const HeroSkillConfigData& row, Problems& problems) {
    const std::string place = fmt::format("{} row {}", tables.FileOf(HeroSkillConfigDatabase::DATA_PATH), row.skillID);
    if (!CreateWeapon(row.skillID)) {
        problems.push_back(fmt::format("{}: skillID {} is no weapon that the game has, so taking it would add nothing",
                                       place, row.skillID));
    }
    Make(
        tables, place, [&] { PlayerSkill::RowsOf(row.skillID); }, problems);
    if (row.superSkill == row.skillID) return;  // a super is taken, never offered

    // A level that is not there stops the weapon there, and every level above it with it.
    const size_t told = problems.size();
    for (int level = 1; level <= GameConfig::MaxSkillLv && problems.size() == told; ++level) {
        Make(
            tables, place,
            [&] {
                const HeroSkillLevelConfigData& offered = UIBaseSkill::LevelRow(row, level);
                for (const int slot : UIBaseSkill::SlotsOffered(row, level)) {
                    const Property attribute = Util::GetProperty(offered, slot);
                    if (attribute != Property::None) Util::DescriptionOf(attribute, offered.skillID, slot);
                }
            },
            problems);
    }
    Make(
        tables, place, [&] { PlayerSkill::SuperOf(row); }, problems);
}

/// The hero's clips for a starting weapon and its super, as the weapon looks them up.
void CheckClips(const LoadedTables& tables, Problems& problems) {
    for (const HeroSkillConfigData& row : tables.theHeroSkillConfig->GetAllDataList()) {
        if (!PlayerSkill::IsMainWeapon(row) || PlayerSkill::ClipsOf(row)) continue;
        problems.push_back(fmt::format("{} row {}: a starting weapon, or its super, with no row in {}",
                                       tables.FileOf(HeroSkillConfigDatabase::DATA_PATH), row.skillID,
                                       tables.FileOf(HeroSkillAnimationDatabase::DATA_PATH)));
    }
}

}  // namespace

void CheckWeapons(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (tables.theHeroSkillConfig && !tables.theHeroSkillConfig->GetDataByKey(HeroSkill::Unequipped)) {
        problems.push_back(fmt::format("{} has no row {}, the weapon of a new player",
                                       tables.FileOf(HeroSkillConfigDatabase::DATA_PATH), HeroSkill::Unequipped));
    }
    if (!stage.Config()) return;
    for (const HeroSkillConfigData& row : tables.theHeroSkillConfig->GetAllDataList())
        MakeWeapon(tables, row, problems);
    CheckClips(tables, problems);
}

}  // namespace horde
