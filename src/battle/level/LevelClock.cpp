// The level manager's tick: the battle clock, the waves and their warnings.

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/records/LevelData.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainTimeManager.h"

namespace horde {
namespace {

constexpr float foodMargin = 0.5f;  // from the arena's walls

void SendWarning(WaveTip tip) {
    AppContext::Event().Dispatch(GameEvent::GameWarn, tip);
}

}  // namespace

float LevelManager::Time() const {
    return Record().GameTime();
}

// Before the first wave has started nowWave may still be 0, which shows as 1.
int LevelManager::ShowWave() const {
    return std::max(Info().nowWave, 1);
}

void LevelManager::Tick() {
    // Pending free weapon offers hold back the whole tick, so neither clock nor waves move until
    // OfferFreeSkill has used up the last one.
    if (GameConfig::GMTest || Info().battleGetSkillCnt > 0) return;
    const float dt = AppContext::Time().deltaTime();
    if (IsChallenge() && HoldChallengeStart(dt)) return;

    // From StartBossWave until KillBoss the ordinary waves rest, and only a challenge goes on
    // adding to the battle time.
    if (nowBoss >= 0) {
        TickBossPhase(dt);
    } else if (CanProcessWave(dt)) {
        TickWaves(dt);
    }
    if (IsChallenge()) DropChallengeFood(dt);
}

// A challenge opens with its boss warning, and waits while that shows.
bool LevelManager::HoldChallengeStart(float dt) {
    if (Info().gameWarnIndex == 0 && !warnings.empty()) {
        SendWarning(warnings.front().tip);
        // SendDueWarnings shares this index, so the opening warning is not sent a second time.
        ++Info().gameWarnIndex;
    }
    challengeBeginTime += dt;
    return challengeBeginTime < GameConfig::BossFlagSparkleTime - 1;
}

void LevelManager::TickBossPhase(float dt) {
    // The size is read again on each turn, so helpers that BossCallHelp appended meanwhile would
    // get their tick too.
    for (size_t i = 0; i < bossWaves.size(); ++i) bossWaves[i].Tick(dt);
    if (IsChallenge()) Record().AddTime(dt);
}

bool LevelManager::CanProcessWave(float dt) const {
    const int nowWave = Info().nowWave;
    // Takes the first match, so _waves has to be in ascending order of ID for this to be the next
    // wave.
    const auto next = std::ranges::find_if(_waves, [nowWave](const Wave& wave) { return wave.ID() > nowWave; });
    // When the next wave would start within this step, time waits until the enemies are cleared.
    return next == _waves.end() || !next->WillStart(Time() + dt) || GameContext::Entity().HasClearAllEnemy();
}

void LevelManager::TickWaves(float dt) {
    const float before = Time();
    const float now = Record().AddTime(dt);
    if (bProcessNode) nodeTime += dt;
    // Only the step that crosses ClearTime clears: with a limit of 300, going from 299.9 to 300.1
    // does, and the step after it does not. It comes before the waves tick, so nothing they create
    // in this step is swept away.
    if (before < ClearTime && now >= ClearTime) GameContext::Entity().ClearEnemy(DeathReason::Boss);
    for (Wave& wave : _waves) wave.Tick(now, dt, now < ClearTime);
    SendDueWarnings(now);
}

// At most one of each list in a tick.
void LevelManager::SendDueWarnings(float now) {
    const auto sent = static_cast<size_t>(Info().gameWarnIndex);
    // Only the first unsent entry is examined, so the list must be in order of time. After a jump
    // of the clock the overdue ones follow, one per tick.
    if (sent < warnings.size() && warnings[sent].time <= now) {
        SendWarning(warnings[sent].tip);
        ++Info().gameWarnIndex;
    }
    if (processedWave < waveTimes.size() && waveTimes[processedWave] <= now) {
        SendWarning(WaveTip::Wave);
        ++processedWave;
    }
}

void LevelManager::DropChallengeFood(float dt) {
    challengeHpTime += dt;
    if (challengeHpTime < GameConfig::MainChallengeHpTime) return;
    // Subtracting keeps the remainder, so the pace does not drift. It happens before the limit is
    // checked, so a full arena saves up no drops for later.
    challengeHpTime -= GameConfig::MainChallengeHpTime;
    if (challengeHpCnt >= GameConfig::MainChallengeHpMaxCnt) return;

    const Vector2 corner = Vector2(GameConfig::MinX, GameConfig::MinY) + foodMargin;
    // The far wall is the mirror of the near one: a MinX of -8 gives -7.5 to 7.5.
    const float x = Random::Range(corner.x, -corner.x);
    const float y = Random::Range(corner.y, -corner.y);
    GameContext::Entity().CreateFood({x, y, 0});
    ++challengeHpCnt;
}

void LevelManager::PickFood() {
    // Frees a place under the limit in DropChallengeFood.
    if (IsChallenge()) --challengeHpCnt;
}

void LevelManager::StartNewRush(const LevelGroupConfigData& rush, int wave) {
    Debug::Log("当前开启波{}=={}", rush.rushId, rush.view);
    // Adds up over all rushes started, and CameraLogic::FollowPlayer widens or narrows the view by
    // the sum.
    viewAdjust += rush.view;
    // Only the first rush of a higher wave gets here, so progress is saved once per wave and
    // nowWave never falls.
    if (Info().nowWave < wave) {
        Info().nowWave = wave;
        MainChapterManager& chapter = AppContext::Chapter();
        if (chapter.BattleType() == EEnterGameType::Common) chapter.SetNowWave(wave);
        Record().Save(true);
    }

    if (rush.node == nodeBegins) {
        bProcessNode = false;
        Debug::Log("当前不可前进Node{}", nodeTime);
    } else if (rush.node == nodeEnds) {
        bProcessNode = true;
        Debug::Log("当前可以前进Node{}", nodeTime);
    }
}

void LevelManager::StartBossWave(int boss) {
    // Any value from 0 up switches Tick to the boss phase; KillBoss sets -1 to leave it.
    nowBoss = boss;
    Debug::LogError("即将创建boss{}", boss);
    bProcessNode = false;
}

float LevelManager::ComputeHpRatio(const LevelProcessConfigData& process, const LevelGroupConfigData& group) const {
    // A group without a duration keeps its starting ratio, which also avoids a division by zero.
    if (group.endTime <= group.startTime) return process.startHpRatio;
    const auto start = static_cast<float>(group.startTime);
    // For a group from 60 to 120, time 90 gives 0.5, so ratios of 1 and 2 yield 1.5. Outside the
    // group's time the nearer end applies.
    const float share = Clamp01((Time() - start) / (static_cast<float>(group.endTime) - start));
    return Lerp(process.startHpRatio, process.endHpRatio, share);
}

}  // namespace horde
