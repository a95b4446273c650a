// The level manager's short cuts for the developer window.

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "battle/level/RushCreator.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/records/LevelData.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

// Clearing comes along with the jump because CanProcessWave can hold the clock before a wave while
// enemies remain.
void SkipTo(const Wave& wave, DeathReason reason, LevelInfo& info) {
    GameContext::Entity().ClearEnemy(reason);
    info.gameTime = static_cast<float>(wave._group.startTime);
}

}  // namespace

void LevelManager::InitGM() {
    // While this is set, LevelManager::Tick returns at once and the battle clock stands still.
    GameConfig::GMTest = false;
    GameConfig::GMMonsterHurtShow = true;
    GameConfig::GMRoleHurtShow = false;
    GameConfig::GMRoleHurt = false;
    GameConfig::GMRoleMaxHp = false;
    GameConfig::GMMonsterMaxHp = false;
}

void LevelManager::LvUpTest() {
    if (HasResult()) return;
    Record().AddExp(ExpNeed);
    // The bar is set to full, not raised by ExpNeed, so that the subtraction in LevelUp leaves it
    // at zero.
    CurrentExp = ExpNeed;
    GameContext::Entity().Hero().PlayLvUp();
}

void LevelManager::BeginBossTest() {
    const auto boss = std::ranges::find_if(_waves, &Wave::IsBoss);
    if (boss != _waves.end()) SkipTo(*boss, DeathReason::Boss, Info());
}

void LevelManager::BeginNextTest() {
    // Boss waves are passed over here; BeginBossTest is the way to them.
    const auto isNext = [this](const Wave& wave) { return !wave.IsBoss() && wave.ID() > Info().nowWave; };
    const auto next = std::ranges::find_if(_waves, isNext);
    if (next != _waves.end()) SkipTo(*next, DeathReason::Normal, Info());
}

// Uses the first wave's formation whichever wave is running. With num at zero or below, no wave is
// looked up.
void LevelManager::GMCreateMonster(int monster, int num) {
    for (int i = 0; i < num; ++i)
        Require(_waves.at(0).Creator(), "formation of the first wave").GMCreateMonster(monster);
}

}  // namespace horde
