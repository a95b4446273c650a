#include "battle/enemy/Enemy.h"
#include "data/AutoGenerate/LevelRows.h"
#include "framework/managers/MainChapterManager.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"

namespace horde {

/// The factors of the gold battle that follows each chapter that a player may play, as its monsters read them.
void CheckChapters(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (!stage.Config()) return;
    for (const LevelConfigData& level : tables.theLevelConfig->GetAllDataList()) {
        if (level.lvType != EEnterGameType::Common) continue;
        Make(
            tables, fmt::format("{} row {}", tables.FileOf(LevelConfigDatabase::DATA_PATH), level.id),
            [&] { Enemy::DailyGoldRowOf(level.id); }, problems);
    }
}

}  // namespace horde
