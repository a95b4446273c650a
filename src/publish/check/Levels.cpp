#include "publish/check/Check.h"

namespace horde {

/// The monster of every spawn group, which the wave looks up as it comes.
void CheckLevels(const LoadedTables& tables, Problems& problems) {
    if (tables.theLevelGroupConfig && tables.theMonsterConfig) {
        for (const LevelGroupConfigData& group : tables.theLevelGroupConfig->GetAllDataList()) {
            if (tables.theMonsterConfig->GetDataByKey(group.monsterID)) continue;
            problems.push_back(fmt::format("{} row {}: monsterID {} names no row of {}",
                                           tables.FileOf(LevelGroupConfigDatabase::DATA_PATH), group.group,
                                           group.monsterID, tables.FileOf(MonsterConfigDatabase::DATA_PATH)));
        }
    }
}

}  // namespace horde
