#include "battle/level/LevelManager.h"

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/records/LevelData.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainChapterManager.h"

namespace horde {
namespace {

constexpr int challengeStages = 3;

float DueTime(const LevelGroupConfigData& group) {
    return group.delay + static_cast<float>(group.startTime);
}

}  // namespace

/// Where the walk over a level's groups stands on the progress clock.
struct LevelManager::NodeWalk {
    bool inNode = false;
    float nodeStart = 0;   // battle time
    float lost = 0;        // spent in the nodes so far
    float fightStart = 0;  // battle time at which the node fight under way began; a boss within it does not restart it
    float lostBefore = 0;  // node time that lies before the battle clock
};

LevelManager::LevelManager() : waiter(GameConfig::WinLater) {}

LevelData& LevelManager::Record() const {
    return Require(_data, "battle record: no battle has been entered");
}

LevelInfo& LevelManager::Info() const {
    return Record().Data();
}

bool LevelManager::IsChallenge() {
    return AppContext::Chapter().BattleType() == EEnterGameType::Challenge;
}

LevelManager::Setting LevelManager::SettingOf(int level, bool challenge) {
    const ConfigManager& config = AppContext::Config();
    Setting setting{.level = config.GetLevelCfgById(level), .waveLevel = level};
    if (setting.level) setting.curve = setting.level->levelupType;
    if (challenge) {
        setting.challenge = config.GetLvChallengeCfgById(level);
        if (setting.challenge) {
            setting.waveLevel = setting.challenge->challengeId;
            setting.curve = setting.challenge->levelupType;
        }
    }
    return setting;
}

std::vector<const HeroBattleExpConfigData*> LevelManager::ExpCurve(int levelupType) {
    std::vector<const HeroBattleExpConfigData*> curve;
    for (const auto& row : AppContext::Config().Table<HeroBattleExpConfigDatabase>().GetAllDataList()) {
        if (row.levelupType == levelupType) curve.push_back(&row);
    }
    return curve;
}

std::vector<LevelManager::LevelGroup> LevelManager::GroupsOf(int waveLevel) {
    const ConfigManager& config = AppContext::Config();
    std::vector<LevelGroup> groups;
    for (const LevelGroupConfigData& group : config.AllGroup()) {
        const LevelProcessConfigData* process = config.GetLevelProcess(group.rushId);
        if (process && process->level == waveLevel) groups.push_back({*process, group});
    }
    return groups;
}

int LevelManager::BossesOf(const LevelGroupConfigData& group) {
    if (group.monsterType != MonsterType::Boss || !Wave::CanSpawn(group)) return 0;
    return group.groupNum * group.oneNumMin;
}

void LevelManager::Enter() {
    Level = AppContext::Chapter().BattleLvId();
    const Setting setting = SettingOf(Level, IsChallenge());
    _levelConfig = setting.level;
    if (!_levelConfig) Fail("level {} has no LevelConfig row", Level);
    const LevelConfigData& level = *_levelConfig;
    _data = &Saved<LevelData>();
    ResetBattleState();

    if (IsChallenge()) {
        if (!setting.challenge) Fail("level {} has no LevelChallenge row", Level);
        ChallengeBossStage = challengeStages;
    }
    _expConfig = ExpCurve(setting.curve);
    EchoGameData();
    InitSkill();

    GameContext::Entity().InitMap(level.map, level.minX, level.minY, level.mapMinX, level.mapMinY, level.mapMaxY);
    const bool movedBack = KeepWaveInLevel(setting.waveLevel);
    BuildWaves(setting.waveLevel);
    // As if the battle had been saved as that wave began: the warnings due by then are behind it.
    if (movedBack) Info().gameWarnIndex = WarningsDueBy(Time());
    Debug::Log("当前镜头{}", viewAdjust);
    Debug::LogError("本关节点数{}", nodeTimes.size());
    Debug::LogError("当前游戏时间{}===节点时间{}==是否可以前进{}镜头增加{}", Time(), nodeTime, bProcessNode,
                    viewAdjust);

    CreatePlayer();
    BattleGetSkill();
    InitGM();
    MainAudioManager::Instance().PlayMusic(level.soundId);
}

void LevelManager::Exit() {
    battle.End();
    if (skillRoutine != -1) AppContext::Routine().Clear(skillRoutine);
    skillRoutine = -1;
}

void LevelManager::CreatePlayer() {
    GameContext::Entity().CreatePlayer(Vector3(0), true);
}

void LevelManager::ResetBattleState() {
    result = LevelResult::None;
    BossCount = 0;
    nowBoss = -1;
    CurrentGold = 0;
    viewAdjust = 0;
    bDown = false;
    isAdRevive = false;
    skillRoutine = -1;
    firstChallangeSelect = true;
    revives.clear();

    _waves.clear();
    bossWaves.clear();
    warnings.clear();
    waveTimes.clear();
    processedWave = 0;
    ClearTime = infinity;  // without a boss warning the field is never cleared

    nodeTimes.clear();
    nodeTime = -1;
    bProcessNode = false;
    MaxTime = 0;

    challengeBeginTime = 0;
    challengeHpTime = 0;
    challengeHpCnt = 0;
}

/// A pack may have taken waves out of the level under a saved battle, or a hand may have raised its wave; no wave would
/// then come, nor the boss that wins it. The battle goes on from the start of the last wave that the level holds, with
/// all else that it has, and says so once.
bool LevelManager::KeepWaveInLevel(int waveLevel) {
    int last = 0;
    float lastStart = 0;  // of its first group
    for (const auto& [process, group] : GroupsOf(waveLevel)) {
        if (process.wave < last) continue;
        const auto start = static_cast<float>(group.startTime);
        lastStart = process.wave > last ? start : std::min(lastStart, start);
        last = process.wave;
    }
    const int saved = Info().nowWave;
    if (last < 1 || saved <= last) return false;

    Info().nowWave = last;
    Info().gameTime = lastStart;
    MainChapterManager& chapter = AppContext::Chapter();
    if (chapter.BattleType() == EEnterGameType::Common) chapter.SetNowWave(last);
    Record().Save(false);
    Debug::LogWarning(
        "The saved battle is at wave {} of level {}, which the level no longer holds; it goes on "
        "from the start of wave {}",
        saved, Level, last);
    return true;
}

// The waves that a resumed battle has left behind are not built, but they still add their warnings, bosses and nodes.
void LevelManager::BuildWaves(int waveLevel) {
    const int firstWave = ShowWave();
    int lastAnnounced = firstWave;
    int bossesBehind = 0;
    NodeWalk walk;

    for (const auto& [process, group] : GroupsOf(waveLevel)) {
        const bool passed = process.wave < firstWave;
        if (group.monsterType == MonsterType::Boss) {
            const int bosses = BossesOf(group);
            if (bosses == 0) continue;
            BossCount += bosses;
            if (passed) bossesBehind += bosses;
        }

        if (!passed) _waves.emplace_back(process, group);
        if (process.wave > lastAnnounced) {
            waveTimes.push_back(DueTime(group) - GameConfig::TipAhead);
            ++lastAnnounced;
        }
        AddWarning(group);
        if (passed || (group.endTime >= 1 && Time() >= static_cast<float>(group.endTime))) viewAdjust += group.view;
        WalkNode(group, walk);
        MaxTime = std::max(MaxTime, static_cast<float>(group.startTime));
    }
    // Inside a node fight the progress clock reads where that fight began.
    if (walk.inNode) walk.lostBefore += std::max(0.0f, Time() - walk.fightStart);
    nodeTime = Time() - walk.lostBefore;
    // A beaten boss whose wave is built again is fought again, and must not count twice.
    Info().bossKillCount = std::min(Info().bossKillCount, bossesBehind);
}

void LevelManager::AddWarning(const LevelGroupConfigData& group) {
    using namespace GameConfig;
    if (group.tip == WaveTip::None) return;
    float lead = TipAhead;
    if (group.tip == WaveTip::Boss) {
        ClearTime = DueTime(group) - ClearEnemyAhead;
        lead = BossFlagDelayTime + BossFlagSparkleTime + BossTipAhead;
    }
    AddAheadWaveTip(group.tip, DueTime(group) - lead);
}

void LevelManager::AddAheadWaveTip(WaveTip tip, float time) {
    warnings.insert(std::ranges::upper_bound(warnings, time, {}, &Warning::time), {time, tip});
}

int LevelManager::WarningsDueBy(float time) const {
    return static_cast<int>(std::ranges::upper_bound(warnings, time, {}, &Warning::time) - warnings.begin());
}

void LevelManager::WalkNode(const LevelGroupConfigData& group, NodeWalk& walk) {
    const auto start = static_cast<float>(group.startTime);
    if (Time() <= start) bProcessNode = !walk.inNode;

    if (group.node == nodeBegins) {
        if (!walk.inNode || group.tip == WaveTip::Boss) {
            nodeTimes.push_back(start - walk.lost);
            walk.nodeStart = start;
        }
        if (!walk.inNode) walk.fightStart = start;
        walk.inNode = true;
    } else if (group.node == nodeEnds) {
        walk.lost += start - walk.nodeStart;
        // Only the part of the fight that the battle clock has passed is behind the reading.
        if (walk.inNode) walk.lostBefore += std::max(0.0f, std::min(start, Time()) - walk.fightStart);
        walk.inNode = false;
    }
}

}  // namespace horde
