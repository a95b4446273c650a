// The level manager's bosses: their entrance, their helpers and their death.

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/level/CameraLogic.h"
#include "battle/level/LevelManager.h"
#include "battle/level/WindowPayloads.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/records/LevelData.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {

/// Bosses that arrive together share the first one's entrance: the intro window opens once, so a second sweep would
/// wait on it for ever and hold the hero's input.
void LevelManager::BossEnterAnimation(const MonsterConfigData& cfg) {
    if (GameContext::Entity().bossEnterEffect) return;
    MainAudioManager::Instance().PlayMusic(cfg.comeBgm);
    MainAudioManager::Instance().PlaySound(cfg.comeSound);
    GameContext::Pause(true);
    GameContext::Entity().bossEnterEffect = true;
    AppContext::UI().AddLock(ELockType::Boss);
    GameContext::camera->CameraToBossEffect(cfg);
}

void LevelManager::BossEnterAnimationComplete(const MonsterConfigData& cfg) {
    const auto sweepBack = [camera = GameContext::camera] {
        if (camera) camera->CameraFromBossEffect();
    };
    AppContext::UI().Show(UIConfig::UIBossAnimation, BossAnimationData{&cfg, sweepBack});
}

void LevelManager::BossDrawComplete() {
    Debug::Log("boss 进入");
    AppContext::UI().ReleaseLock(ELockType::Boss);
    GameContext::Entity().bossEnterEffect = false;
    GameContext::Resume();
}

void LevelManager::BossCallHelp(int id, int total, float interval, float distance) {
    if (!_waves.empty()) bossWaves.emplace_back(id, interval, total, distance, _waves.back().Rush);
}

float LevelManager::bossRatio() const {
    return GameContext::Entity().nowBoss->GetHPRatio();
}

int LevelManager::bossChallengeRatio() const {
    return GameContext::Entity().nowBoss->GetChallengeHPRatio();
}

void LevelManager::KillBoss() {
    if (HasResult()) return;
    ++Info().bossKillCount;
    ++Info().killCount;  // on top of KillEnemy's count: a boss is worth two
    GameContext::Entity().nowBoss = nullptr;
    nowBoss = -1;
    if (Info().bossKillCount >= BossCount) GameWin();
}

}  // namespace horde
