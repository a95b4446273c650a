/// The flow of one battle: its waves and clock, experience and weapon offers, bosses, revives, victory and defeat.
/// The battle context makes one for the whole run, and Enter prepares it afresh. Each section has its own source file.
#pragma once

#include <string>
#include <vector>

#include "battle/level/BossSkillWave.h"
#include "battle/level/Wave.h"
#include "data/MonsterEnums.h"
#include "data/Revive.h"
#include "engine/core/Lifetime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Task.h"
#include "framework/ITick.h"

namespace horde {

class LevelData;
struct HeroBattleExpConfigData;
struct LevelChallengeData;
struct LevelConfigData;
struct LevelInfo;
struct MonsterConfigData;

enum class LevelResult { None, Win, Fail };

class LevelManager final : public ISceneManager {
public:
    /// What a battle of a level plays, as Enter finds it: the level's row and, in a challenge, its challenge row, which
    /// names the level whose waves are played and the curve. A row that is missing is null.
    struct Setting {
        const LevelConfigData* level = nullptr;
        const LevelChallengeData* challenge = nullptr;
        int waveLevel = 0;  // the `level` of the process rows
        int curve = 0;      // the `levelupType` of the experience rows
    };
    /// A group of a level with its wave.
    struct LevelGroup {
        const LevelProcessConfigData& process;
        const LevelGroupConfigData& group;
    };

    LevelManager();

    // What Enter builds on, which needs no battle: LevelManager.cpp

    static Setting SettingOf(int level, bool challenge);
    /// The rows of that curve in table order, one for each level-up. Empty for a curve that has no rows.
    static std::vector<const HeroBattleExpConfigData*> ExpCurve(int levelupType);
    /// Every group row whose `rushId` names a process row of `waveLevel`, in the order in which the battle walks them.
    static std::vector<LevelGroup> GroupsOf(int waveLevel);
    /// The kills that a group adds to those that win its battle: none for a monster that is no boss, or for a boss that
    /// cannot come, which must not be waited for.
    static int BossesOf(const LevelGroupConfigData& group);

    // Entering and leaving: LevelManager.cpp

    void Init() override {}
    /// Resumes from the battle record when that still holds weapons. A missing row is an error.
    void Enter() override;
    void Reload() override {}
    void Exit() override;
    void CreatePlayer();
    OrderedMap<std::string, int> GetEnemyGameAssetPool() const { return {}; }
    /// Equal times keep the order in which they were added.
    void AddAheadWaveTip(WaveTip tip, float time);

    // The clock and the waves: LevelClock.cpp

    void Tick() override;
    /// False while the next wave is due and monsters of the earlier ones are left.
    bool CanProcessWave(float dt) const;
    void StartNewRush(const LevelGroupConfigData& rush, int wave);
    void StartBossWave(int boss);
    void PickFood();
    /// The life factor of a monster of that group that is born now.
    float ComputeHpRatio(const LevelProcessConfigData& process, const LevelGroupConfigData& group) const;
    /// The battle clock, in seconds.
    float Time() const;
    /// The wave number for display, from 1.
    int ShowWave() const;
    int NodeCount() const { return static_cast<int>(nodeTimes.size()); }
    /// An error on a level without nodes.
    float LastNodeTime() const { return nodeTimes.at(nodeTimes.size() - 1); }

    // Experience, weapon offers and counters: LevelExperience.cpp

    void EchoGameData();
    /// The experience that it takes to pass every level up to and including `level`.
    int GetExpByLevel(int level) const;
    bool IsMaxExpLevel() const;
    int ExpLevel() const;
    void CollectExp(int exp);
    /// The fill of the bar, 0 to 1. Full at the top of the curve.
    float expRatio() const;
    /// For the weapon-choice window, once for each level-up taken.
    void LevelUp();
    /// For the weapon-choice window, when it closes: resumes the battle.
    void OnSelectSkill();
    /// Whether a weapon offer can still give anything.
    bool CheckCanSelectSkill() const;
    /// Spends one of the extra choices, if any is left.
    bool CanSelectSkill();
    void AddSelectSkillCnt(int cnt);
    void InitSkill();
    /// Schedules the next free offer, while any are left.
    void BattleGetSkill();
    int SuperCnt() const;
    void CollectGold(int gold);
    void KillEnemy(bool elite);
    int KillCount() const;
    void SetKillCount(int value);
    int KillEliteCount() const;
    void SetKillEliteCount(int value);

    // Bosses: LevelBoss.cpp

    void BossEnterAnimation(const MonsterConfigData& cfg);
    void BossEnterAnimationComplete(const MonsterConfigData& cfg);
    void BossDrawComplete();
    void BossCallHelp(int id, int total, float interval, float distance);
    /// These two are errors while no boss lives.
    float bossRatio() const;
    int bossChallengeRatio() const;
    void KillBoss();

    // Victory, defeat and revives: LevelOutcome.cpp. The first result stands: nothing replaces it or counts after it.

    bool HasResult() const { return result != LevelResult::None; }
    void GameWin();
    Task LaterWin();
    void ShowWin();
    void PlayerDie();
    void ShowFail();
    /// Keeps the coins of a finished battle flying while it is paused.
    void CheckResultCoin();
    /// Grants a revive that is taken without asking. The hero's set-up clears them, and its equipment pushes them anew.
    void PushRevive(Revive revive);
    void ClearRevive() { revives.clear(); }
    /// Of the revive that OnRevive has just counted.
    Revive GetReviveParam() const;
    /// How many more times a death may offer the revive window; the pushed revives are taken first and not counted.
    int ReviveOffersLeft() const;
    void OnRevive();
    int ReviveCount() const;
    int DieCount() const;
    /// These two add 1, whatever the value.
    void SetReviveCount(int value);
    void SetDieCount(int value);
    /// Spends one last stand, if any is left.
    bool KnockDownInvincible();

    // For the developer window: LevelCheats.cpp

    void InitGM();
    void LvUpTest();
    void BeginBossTest();
    void BeginNextTest();
    void GMCreateMonster(int monster, int num);

    int Level = 0;  // the key of `_levelConfig`
    const LevelConfigData* _levelConfig = nullptr;
    LevelResult result = LevelResult::None;
    int BossCount = 0;           // kills that win the battle
    int nowBoss = -1;            // monster id of the boss whose wave runs, or -1
    int ChallengeBossStage = 0;  // stages left; the challenge boss counts them down
    int challengeHpCnt = 0;      // a challenge's food drops that lie on the field
    int ExpNeed = 0;             // -1 at the top of the curve
    int CurrentExp = 0;
    int CurrentGold = 0;
    float viewAdjust = 0;  // what the waves so far have added to the camera's view
    bool bDown = false;    // the joystick is held; kept here for the hero's animations
    bool isAdRevive = false;

    // The progress clock is the battle clock less the time spent in node fights.
    std::vector<float> nodeTimes;  // where each node begins on it
    float nodeTime = -1;           // its reading
    bool bProcessNode = false;     // whether it runs
    float MaxTime = 0;             // the latest start of any group

private:
    struct Warning {
        float time;
        WaveTip tip;
    };
    struct NodeWalk;

    // The values of a group's `node`.
    static constexpr int nodeBegins = 1;
    static constexpr int nodeEnds = 2;

    LevelData& Record() const;
    LevelInfo& Info() const;
    static bool IsChallenge();

    void ResetBattleState();
    void KeepExpLevelOnCurve();
    /// Answers whether the saved wave had to be moved back.
    bool KeepWaveInLevel(int waveLevel);
    void BuildWaves(int waveLevel);
    void AddWarning(const LevelGroupConfigData& group);
    int WarningsDueBy(float time) const;
    void WalkNode(const LevelGroupConfigData& group, NodeWalk& walk);

    bool HoldChallengeStart(float dt);
    void TickBossPhase(float dt);
    void TickWaves(float dt);
    void SendDueWarnings(float now);
    void DropChallengeFood(float dt);

    void DropLostWeapons();
    void OfferFreeSkill();
    void GatherCoins();
    void ShowResult();

    LevelData* _data = nullptr;
    std::vector<const HeroBattleExpConfigData*> _expConfig;  // this battle's curve
    int skillRoutine = -1;                                   // timer of the next free offer, or -1
    bool firstChallangeSelect = true;
    Lifetime battle;  // ends at Exit, for the callbacks that windows may still hold

    std::vector<Wave> _waves;
    std::vector<BossSkillWave> bossWaves;
    std::vector<Warning> warnings;  // in ascending time; the record counts those sent
    std::vector<float> waveTimes;   // when each next wave is announced
    size_t processedWave = 0;       // how many of those were
    float ClearTime = 0;            // when the field is cleared for the last boss
    float challengeBeginTime = 0;
    float challengeHpTime = 0;

    std::vector<Revive> revives;
    float waiter;  // seconds from the win to its result window
};

}  // namespace horde
