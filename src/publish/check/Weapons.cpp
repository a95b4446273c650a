#include "data/HeroSkill.h"
#include "publish/check/Check.h"

namespace horde {
namespace {

/// The weapon that a super replaces, or the row itself for any other weapon; none for a super whose base has no row.
const HeroSkillConfigData* BaseOf(const HeroSkillConfigDatabase& weapons, const HeroSkillConfigData& row) {
    return row.superSkill == row.skillID ? weapons.GetDataByKey(row.commonSkill) : &row;
}

/// The weapon that a new player holds, and the bullet rows that each weapon is made with: its own, and a super's also
/// its base weapon's. Looked up by key, as the battle does.
void CheckBulletsAndBases(const LoadedTables& tables, Problems& problems) {
    if (!tables.theHeroSkillConfig || !tables.theBulletConfig) return;
    const HeroSkillConfigDatabase& weapons = *tables.theHeroSkillConfig;
    const std::string file = tables.FileOf(HeroSkillConfigDatabase::DATA_PATH);
    if (!weapons.GetDataByKey(HeroSkill::Unequipped)) {
        problems.push_back(fmt::format("{} has no row {}, the weapon of a new player", file, HeroSkill::Unequipped));
    }
    for (const HeroSkillConfigData& row : weapons.GetAllDataList()) {
        if (!tables.theBulletConfig->GetDataByKey(row.skillBulletId)) {
            problems.push_back(fmt::format("{} row {}: skillBulletId {} names no row of {}", file, row.skillID,
                                           row.skillBulletId, tables.FileOf(BulletConfigDatabase::DATA_PATH)));
        }
        if (!BaseOf(weapons, row)) {
            problems.push_back(
                fmt::format("{} row {}: commonSkill {} names no weapon row", file, row.skillID, row.commonSkill));
        }
    }
}

/// The hero's clips for a starting weapon and its super, which take their own row or else their base weapon's, as
/// the weapon and the hero's animation do.
void CheckClips(const LoadedTables& tables, Problems& problems) {
    if (!tables.theHeroSkillConfig || !tables.theHeroSkillAnimation) return;
    const HeroSkillConfigDatabase& weapons = *tables.theHeroSkillConfig;
    const HeroSkillAnimationDatabase& clips = *tables.theHeroSkillAnimation;
    for (const HeroSkillConfigData& row : weapons.GetAllDataList()) {
        const HeroSkillConfigData* base = BaseOf(weapons, row);
        if (!row.isInitialWeapon && !(base && base->isInitialWeapon)) continue;
        if (clips.GetDataByKey(row.skillID) || (base && clips.GetDataByKey(base->skillID))) continue;
        problems.push_back(fmt::format("{} row {}: a starting weapon, or its super, with no row in {}",
                                       tables.FileOf(HeroSkillConfigDatabase::DATA_PATH), row.skillID,
                                       tables.FileOf(HeroSkillAnimationDatabase::DATA_PATH)));
    }
}

}  // namespace

void CheckWeapons(const LoadedTables& tables, Problems& problems) {
    CheckBulletsAndBases(tables, problems);
    CheckClips(tables, problems);
}

}  // namespace horde
