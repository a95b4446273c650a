#include "battle/level/CameraLogic.h"
#include "battle/level/RushCreator.h"
#include "battle/level/WindowPayloads.h"
#include "battle/pickups/Food.h"
#include "battle/pickups/GameBox.h"
#include "battle/pickups/Gold.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "support/BattleFixture.h"
#include "weapons/PlayerSkill.h"

namespace horde {
namespace {

constexpr int level = 990001;
constexpr float frame = 1.0f / 60;

class LevelFlow : public BattleFixture {
protected:
    LevelFlow() { AddLevel(level, {10, 20, 30}); }

    /// With a hero who hurts nobody, and an ear for the warnings.
    void Enter(EEnterGameType type = EEnterGameType::Common) {
        EnterLevel(level, type);
        Listen();
    }

    /// As after a restart: the record goes through its text.
    void Resume() {
        Saved<LevelData>().Save(false);
        const std::string text = Saved<LevelData>().GetJsonStr();
        const EEnterGameType type = AppContext::Chapter().BattleType();
        GoHome();
        Saved<LevelData>().Clear();
        Saved<LevelData>().Load(text);
        AppContext::Chapter().EnterGame(type, level, false);
        Step(5);
    }

    void Listen() {
        Hero().UnloadAllSkill();
        warnings.clear();
        const auto note = [this](WaveTip tip) { warnings.emplace_back(tip, Level().Time()); };
        AppContext::Event().On<WaveTip>(GameEvent::GameWarn, note, GameContext::camera->Existence());
    }

    void ExpectWarnings(const std::vector<std::pair<WaveTip, float>>& expected) {
        ASSERT_EQ(warnings.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(warnings[i].first, expected[i].first) << "warning " << i;
            EXPECT_NEAR(warnings[i].second, expected[i].second, 2.5f * frame) << "warning " << i;
        }
    }

    void PlayTo(float battleTime) {
        ASSERT_TRUE(PlayUntil([&] { return Level().Time() >= battleTime; }, 120));
    }

    void MeetBoss() {
        ASSERT_TRUE(PlayUntil([] { return Entities().nowBoss.Living() && !GameContext::IsPaused(); }, 60));
    }

    void BeatBoss() {
        MeetBoss();
        Kill(*Entities().nowBoss);
        ASSERT_TRUE(PlayUntil([] { return Level().nowBoss < 0; }));
    }

    static void KillAll() {
        for (Enemy* monster : Living<Enemy>()) Kill(*monster);
    }

    void DieAndRevive() {
        KillHero();
        ASSERT_TRUE(PlayUntil([] { return !Hero().Destroyed(); }));
    }

    const ResultData& Result() const { return LastPayload<ResultData>(UIConfig::UIResult); }

    std::vector<std::pair<WaveTip, float>> warnings;
};

// Whole battles

TEST_F(LevelFlow, TheFirstLevelIsPlayedToAWin) {
    frameSeconds = 0.05f;
    EnterLevel(GameConfig::MinLv);
    const auto fight = [this] {
        Hero().HpTest(true);
        for (Enemy* monster : Living<Enemy>()) monster->Hit(monster->totalHP / 40 + 1, 0, 0, false, Damage::Normal);
        return TimesOpened(UIConfig::UIResult) > 0;
    };
    ASSERT_TRUE(PlayUntil(fight, 900));
    EXPECT_EQ(Level().result, LevelResult::Win);
    EXPECT_GT(Result().wave, 1);
    EXPECT_GT(Result().killCount, 20);
    EXPECT_GT(Result().killEliteCount, 0);
    EXPECT_GT(Result().expLv, 1);
    EXPECT_TRUE(Record().allSkill.empty());
}

TEST_F(LevelFlow, AnUnarmedHeroLosesTheFirstLevel) {
    frameSeconds = 0.05f;
    acceptRevives = false;
    EnterLevel(GameConfig::MinLv);
    Hero().UnloadAllSkill();
    ASSERT_TRUE(PlayUntil([] { return Level().HasResult(); }, 120));
    EXPECT_EQ(Level().result, LevelResult::Fail);
    EXPECT_EQ(Result().dieCount, 1);
    EXPECT_EQ(Result().reviveCount, 0);
}

// The clock and the waves

TEST_F(LevelFlow, MonstersComeBehindMarkersThatWaitOutAPause) {
    AddGroup(level, 1, {{"groupType", "2"}, {"groupSize", "[3]"}, {"oneNumMin", "9"}});
    Enter();
    RunFor(1);
    GameContext::Pause(true);
    RunFor(3);
    GameContext::Resume();
    RunFor(0.7f);
    EXPECT_EQ(Entities().Warns().size(), 3u);
    EXPECT_TRUE(Living<Enemy>().empty());

    RunFor(0.2f);
    EXPECT_TRUE(Entities().Warns().empty());
    ASSERT_EQ(Living<Enemy>().size(), 3u);
    EXPECT_LT(Distance(Living<Enemy>()[1]->Position(), Vector3(0, 5, 0)), 0.1f);
}

TEST_F(LevelFlow, AGroupKeepsToItsLimitAndHasItsCarriersOnce) {
    AddGroup(level, 1,
             {{"endTime", "0"},
              {"groupSize", "[1]"},
              {"oneNumMin", "3"},
              {"groupIntervalTime", "1"},
              {"limitMonsterNum", "8"},
              {"boxnum", "[2,2]"},
              {"hpboxnum", "[5,5]"}});
    Enter();
    PlaceHero({0, -9});
    RunFor(6);
    EXPECT_EQ(Living<Enemy>().size(), 8u);
    KillAll();
    RunFor(1.5f);
    EXPECT_EQ(Living<GameBox>().size(), 2u);
    EXPECT_EQ(Living<Food>().size(), 3u);
}

TEST_F(LevelFlow, TheClockWaitsForAClearFieldBeforeTheNextWave) {
    AddGroup(level, 1);
    AddGroup(level, 2, {{"startTime", "4"}, {"view", "1"}});
    Enter();
    RunFor(6);
    EXPECT_NEAR(Level().Time(), 4, 1.01f * frame);
    EXPECT_EQ(Level().ShowWave(), 1);

    KillAll();
    PlayTo(4.1f);
    EXPECT_EQ(Level().ShowWave(), 2);
    EXPECT_EQ(AppContext::Chapter().NowWave(), 2);
    EXPECT_EQ(Level().viewAdjust, 1);
}

TEST_F(LevelFlow, WarningsComeAheadAndTheFieldIsClearedForTheBoss) {
    AddGroup(level, 1, {{"startTime", "6"}, {"tip", "1"}, {"groupNum", "9"}, {"groupIntervalTime", "0.5"}});
    AddGroup(level, 1, {{"startTime", "3"}, {"tip", "3"}, {"delay", "2"}});
    AddGroup(level, 1, {{"startTime", "6"}, {"tip", "3"}});  // due with the elite's, and so after it
    AddBossGroup(level, 2, 10);
    Enter();
    PlayTo(8.9f);
    EXPECT_FALSE(Living<Enemy>().empty());
    EXPECT_FALSE(Entities().Warns().empty());
    PlayTo(9.1f);
    EXPECT_TRUE(Living<Enemy>().empty());
    EXPECT_TRUE(Entities().Warns().empty());

    MeetBoss();
    RunFor(2);
    EXPECT_NEAR(Level().Time(), 10, 1.01f * frame);
    EXPECT_EQ(Living<Enemy>().size(), 1u);
    EXPECT_EQ(Record().killCount, 0);
    ExpectWarnings(
        {{WaveTip::Wave, 2}, {WaveTip::Elite, 3}, {WaveTip::Wave, 3}, {WaveTip::Boss, 6.4f}, {WaveTip::Wave, 7}});
}

TEST_F(LevelFlow, TheProgressClockStandsStillInANode) {
    AddGroup(level, 1, {{"startTime", "1"}});
    AddGroup(level, 1, {{"startTime", "2"}, {"node", "1"}});
    AddGroup(level, 1, {{"startTime", "5"}, {"node", "2"}});
    AddBossGroup(level, 1, 20, {{"node", "1"}});
    Enter();
    EXPECT_EQ(Level().nodeTimes, (std::vector<float>{2, 17}));
    EXPECT_EQ(Level().MaxTime, 20);
    PlayTo(4);
    EXPECT_NEAR(Level().nodeTime, 2, 0.05f);
    PlayTo(7);
    EXPECT_NEAR(Level().nodeTime, 4, 0.05f);

    Resume();
    EXPECT_NEAR(Level().nodeTimes.at(1), 17, 0.05f);
    EXPECT_TRUE(Level().bProcessNode);
    Enter();
    EXPECT_EQ(Level().NodeCount(), 2);
}

// The reading that a resumed battle starts from is the one that it had when the wave that saved it began.
TEST_F(LevelFlow, AResumedBattleReadsTheProgressClockWhereItStood) {
    AddGroup(level, 1);
    AddGroup(level, 2, {{"startTime", "2"}, {"node", "1"}});
    AddGroup(level, 3, {{"startTime", "3"}});
    AddGroup(level, 4, {{"startTime", "5"}, {"node", "2"}});
    AddGroup(level, 5, {{"startTime", "8"}});
    AddBossGroup(level, 6, 20, {{"node", "1"}});
    struct Case {
        int wave;
        float reading;
    };
    // At the fight's start, inside it, at its end, and after it with only the boss's node to come.
    for (const auto [wave, reading] : {Case{2, 2}, {3, 2}, {4, 2}, {5, 5}}) {
        Enter();
        ASSERT_TRUE(PlayUntil(
            [wave] {
                KillAll();
                return Level().ShowWave() == wave;
            },
            30));
        const float live = Level().nodeTime;
        const std::vector<float> nodes = Level().nodeTimes;
        const float at = Level().Time();
        EXPECT_NEAR(live, reading, 2.5f * frame) << "wave " << wave;

        Resume();
        EXPECT_NEAR(Level().Time(), at, 0.5f * frame) << "wave " << wave;
        EXPECT_NEAR(Level().nodeTime, live, 2.5f * frame) << "wave " << wave;
        EXPECT_EQ(Level().nodeTimes, nodes) << "wave " << wave;
        EXPECT_EQ(Level().nodeTimes, (std::vector<float>{2, 17}));
        EXPECT_EQ(Level().NodeCount(), 2);
        EXPECT_EQ(Level().LastNodeTime(), 17);
        EXPECT_EQ(Level().MaxTime, 20);
    }
}

TEST_F(LevelFlow, AFreshBattleReadsTheProgressClockAtZeroThoughItOpensWithANode) {
    AddGroup(level, 1, {{"node", "1"}});
    AddGroup(level, 2, {{"startTime", "3"}, {"node", "2"}});
    AddGroup(level, 2, {{"startTime", "4"}});
    AddBossGroup(level, 3, 10, {{"node", "1"}});
    Enter();
    EXPECT_EQ(Level().nodeTime, 0);
    EXPECT_EQ(Level().nodeTimes, (std::vector<float>{0, 7}));
    EXPECT_EQ(Level().MaxTime, 10);
    ASSERT_TRUE(PlayUntil(
        [] {
            KillAll();
            return Level().Time() >= 6;
        },
        30));
    EXPECT_NEAR(Level().nodeTime, 3, 2.5f * frame);
}

TEST_F(LevelFlow, LifeGrowsOverAGroupsTimeSpan) {
    EnterArena();
    Record().gameTime = 15;
    const LevelProcessConfigData process{.startHpRatio = 1, .endHpRatio = 3};
    for (const auto& [start, end, ratio] : {std::tuple{10, 30, 1.5f}, {0, 10, 3.0f}, {10, -1, 1.0f}, {0, 0, 1.0f}}) {
        EXPECT_EQ(Level().ComputeHpRatio(process, {.startTime = start, .endTime = end}), ratio) << start << "-" << end;
    }
}

TEST_F(LevelFlow, RoadsEndAtTheWallBeyondTheHero) {
    EnterArena();
    struct Case {
        MoveType road;
        Vector2 hero, birth, end;
    };
    const Case cases[] = {
        {MoveType::Vertial, {3, -1}, {2, 2}, {2, -10.3f}},   {MoveType::Horizontal, {-3, 1}, {2, 2}, {-6.6f, 2}},
        {MoveType::Cross, {3, 1}, {0, 0}, {6.6f, 2.2f}},     {MoveType::Cross, {-1, -4}, {0, 1.7f}, {-3, -10.3f}},
        {MoveType::Cross, {0, 2}, {6.6f, 0}, {6.6f, 10.3f}}, {MoveType::Cross, {-2, 0}, {0, 10.3f}, {-6.6f, 10.3f}},
        {MoveType::Cross, {0, 0}, {1, 1}, {1, 10.3f}},
    };
    for (const Case& c : cases) {
        const LevelProcessConfigData process;
        const LevelGroupConfigData group{.monsterID = dummyMonster,
                                         .scaleSize = 1,
                                         .createPos = {-1},
                                         .groupRoad = c.road,
                                         .groupSize = {1, 1},
                                         .groupNum = 1,
                                         .oneNumMax = 1,
                                         .boxnum = {0, 0},
                                         .hpboxnum = {0, 0}};
        PlaceHero(c.hero);
        const Vector2 end = Wave(process, group).Creator()->destroyPoint(c.birth);
        EXPECT_LT(Distance(end, c.end), 1e-3f) << "case " << &c - cases << ": " << end.x << ", " << end.y;
    }
}

TEST_F(LevelFlow, GroupsThatCouldNeverSpawnAreLeftOut) {
    AddGroup(level, 1, {{"scaleSize", "0"}, {"groupType", "1"}, {"groupSize", "[2]"}});
    AddGroup(level, 1, {{"monsterID", "404"}});
    AddBossGroup(level, 1, 1, {{"delay", "1"}});
    AddBossGroup(level, 1, 1, {{"limitMonsterNum", "0"}});
    AddBossGroup(level, 1, 1, {{"groupType", "2"}, {"groupSize", "[0.9]"}});
    AddGroup(level, 1, {{"startTime", "3"}});
    Enter();
    PlayTo(5);
    EXPECT_EQ(Level().BossCount, 0);
    EXPECT_EQ(Living<Enemy>().size(), 1u) << "a level without a boss warning runs its waves";
}

TEST_F(LevelFlow, AResumedBattleGoesOnWhereItWasSaved) {
    AddGroup(level, 1, {{"view", "0.5"}, {"tip", "1"}});
    AddGroup(level, 2, {{"startTime", "3"}, {"monsterID", std::to_string(dummyElite)}, {"monsterType", "2"}});
    AddBossGroup(level, 3, 12);
    EnterLevel(level);
    Level().CollectExp(35);
    PlayTo(2);
    KillAll();
    PlayTo(3.5f);
    Resume();

    EXPECT_EQ(Level().ShowWave(), 2);
    EXPECT_EQ(Level().ExpLevel(), 3);
    EXPECT_EQ(Level().CurrentExp, 5);
    EXPECT_EQ(Level().ExpNeed, 30);
    EXPECT_EQ(Level().viewAdjust, 0.5f);
    EXPECT_EQ(Saved<LevelData>().GetSkillLv(HeroSkill::Pistol), 3);
    EXPECT_NE(Hero().GetSkill(HeroSkill::Pistol), nullptr);

    Listen();
    PlayTo(10);
    ASSERT_EQ(Living<Enemy>().size(), 1u);
    EXPECT_EQ(Living<Enemy>()[0]->enemyId, dummyElite);
    ExpectWarnings({{WaveTip::Boss, 8.4f}, {WaveTip::Wave, 9}});
}

TEST_F(LevelFlow, AResumedBattleKeepsItsWeaponsInTheOrderTaken) {
    EnterLevel(level);
    GiveWeapon(HeroSkill::Laser, 3);
    GiveWeapon(HeroSkill::SuperSlingshot);
    GiveWeapon(HeroSkill::Owl, 2);
    GiveWeapon(HeroSkill::Firework);
    GiveWeapon(HeroSkill::SubmachineGun);  // takes the place of the pistol, which came first
    const WeaponLists taken = Record().allSkill;
    Resume();

    EXPECT_EQ(Record().allSkill, taken);
    EXPECT_EQ(Level().SuperCnt(), 2);
    std::vector<std::pair<int, int>> held;
    for (const auto& weapon : Hero().Skills()) held.emplace_back(weapon->skillId, weapon->Level);
    EXPECT_EQ(held, (std::vector<std::pair<int, int>>{{HeroSkill::SubmachineGun, 1},
                                                      {HeroSkill::Laser, 3},
                                                      {HeroSkill::SuperSlingshot, 1},
                                                      {HeroSkill::Owl, 2},
                                                      {HeroSkill::Firework, 1}}));
    EXPECT_EQ(Hero().MainSkill(), Hero().Skills().at(0).get());
}

TEST_F(LevelFlow, AResumedBattleThatLostEveryWeaponToTheTablesStartsAgainFromTheFirstAndKeepsItsStocks) {
    constexpr int unheardOf = 301031300;
    EnterLevel(level);
    Record().allSkill = {{unheardOf, {1, 0, 2, 2}}};
    Record().allSkillAttList = {{unheardOf, {-1, -1, 1, 2}}};
    Record().selectSkillCnt = 4;
    Resume();

    EXPECT_EQ(Record().allSkill, (WeaponLists{{HeroSkill::Pistol, {1, 0}}}));
    EXPECT_EQ(Record().selectSkillCnt, 4);
    ASSERT_EQ(Hero().Skills().size(), 1u);
    EXPECT_EQ(Hero().Skills()[0]->skillId, HeroSkill::Pistol);
}

/// A pack has taken waves out of the level under a saved battle, or a hand has raised its wave: no monster would come.
class ResumedBeyondTheLastWave : public LevelFlow, public testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(ResumedBeyondTheLastWave, GoesOnFromTheStartOfTheLastWaveWithAllElseThatItHas) {
    const auto [wave, time] = GetParam();
    AddGroup(level, 1);
    AddGroup(level, 2, {{"startTime", "6"}, {"view", "0.5"}});
    AddGroup(level, 2, {{"startTime", "5"}, {"tip", "1"}});
    AddBossGroup(level, 2, 9);
    EnterLevel(level);
    GiveWeapon(HeroSkill::Laser, 2);
    Record().expLevel = 3;
    Record().exp = 35;
    Record().selectSkillCnt = 4;
    Record().nowWave = wave;
    Record().gameTime = time;
    Record().gameWarnIndex = 7;
    Resume();

    EXPECT_EQ(Level().ShowWave(), 2);
    EXPECT_EQ(Level().Time(), 5);
    EXPECT_EQ(Level().ExpLevel(), 3);
    EXPECT_EQ(Level().CurrentExp, 5);
    EXPECT_EQ(Record().selectSkillCnt, 4);
    EXPECT_EQ(Saved<LevelData>().GetSkillLv(HeroSkill::Laser), 2);
    const std::string log = ReadText(dataFolder.path / "log.txt");
    const std::string said = fmt::format(
        "The saved battle is at wave {} of level {}, which the level no longer holds; it goes on from the start of "
        "wave "
        "2\n",
        wave, level);
    EXPECT_EQ(Split(log, said).size(), 2u) << log;

    Listen();
    ASSERT_TRUE(PlayUntil([] { return !Living<Enemy>().empty(); }, 3));
    BeatBoss();
    ExpectWarnings({{WaveTip::Boss, 5.4f}});
    ASSERT_TRUE(PlayUntil([] { return Level().HasResult(); }, 5));
    EXPECT_EQ(Level().result, LevelResult::Win);
}

INSTANTIATE_TEST_SUITE_P(Saves, ResumedBeyondTheLastWave, testing::Values(std::pair{3, 30.0f}, std::pair{1000, 1.0f}),
                         [](const auto& info) { return fmt::format("AtWave{}", info.param.first); });

// Experience and offers

TEST_F(LevelFlow, SurplusExperienceGivesOneOfferForEachLevel) {
    Enter();
    Level().CollectExp(35);
    EXPECT_EQ(Level().expRatio(), 1);
    PlayFor(2);
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 2);
    EXPECT_EQ(Level().ExpLevel(), 3);
    EXPECT_FLOAT_EQ(Level().expRatio(), 5.0f / 30);

    Level().LevelUp();
    EXPECT_EQ(Level().ExpLevel(), 3);
    EXPECT_EQ(Level().ExpNeed, -1);
    EXPECT_EQ(Level().expRatio(), 1);
}

TEST_F(LevelFlow, OffersStopWhenNothingIsLeftToGive) {
    AddRow("HeroSkillConfig", {{"skillID", std::to_string(HeroSkill::Firework)}});
    EnterArena();
    LevelData& record = Saved<LevelData>();
    const auto makeSuper = [&record](int weapon) {
        for (int i = 0; i < GameConfig::MaxSkillLv; ++i) record.AddSkill(weapon, Property::None, Property::None);
        EXPECT_TRUE(Level().CheckCanSelectSkill());
        record.AddSuperSkill(weapon, weapon + 10000);
    };
    makeSuper(HeroSkill::Pistol);
    EXPECT_TRUE(Level().CheckCanSelectSkill()) << "there are new weapons to be had";

    // With room to spare, but every obtainable weapon taken.
    const int room = std::exchange(GameConfig::MaxSkillCnt, 100);
    for (const HeroSkillConfigData& row : Entities().GetSkillCfgs()) {
        if (!row.isInitialWeapon && row.superSkill != row.skillID) makeSuper(row.skillID);
    }
    EXPECT_FALSE(Level().CheckCanSelectSkill());
    GameConfig::MaxSkillCnt = room;

    record.AllSkills().clear();
    for (int weapon = 1; weapon <= room; ++weapon) makeSuper(weapon);
    EXPECT_EQ(Level().SuperCnt(), 5);
    EXPECT_FALSE(Level().CheckCanSelectSkill());
}

TEST_F(LevelFlow, FreeOffersComeBeforeTheClockStarts) {
    SetTalent(EEvolutionAtt::GetSkill, 2);
    SetTalent(EEvolutionAtt::SelectSkill, 1);
    EnterLevel(level);
    ASSERT_TRUE(PlayUntil([this] { return TimesOpened(UIConfig::UISelectSkill) == 2; }));
    EXPECT_EQ(Level().Time(), 0);
    PlayFor(2);
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 2);
    EXPECT_NEAR(Level().Time(), 2, 0.1f);
    EXPECT_EQ(Level().ExpLevel(), 1);
    EXPECT_TRUE(Level().CanSelectSkill());
    EXPECT_FALSE(Level().CanSelectSkill());
}

TEST_F(LevelFlow, LeavingCallsOffTheFreeOffers) {
    SetTalent(EEvolutionAtt::GetSkill, 2);
    Enter();
    GoHome();
    RunFor(2);
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 0);

    Enter();
    RunFor(1.1f);
    GoHome();
    LastPayload<UISelectSkillData>(UIConfig::UISelectSkill).action();
    RunFor(2);
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 1);
}

TEST_F(LevelFlow, TheDeveloperShortCutsSkipAhead) {
    AddGroup(level, 1);
    AddGroup(level, 2, {{"startTime", "100"}});
    AddBossGroup(level, 3, 200);
    Enter();
    Step();
    Level().GMCreateMonster(dummyElite, 3);
    EXPECT_EQ(Entities().Warns().size(), 1u + 3u);
    Level().LvUpTest();
    Level().BeginNextTest();
    PlayFor(1);
    EXPECT_EQ(Level().ExpLevel(), 2);
    EXPECT_EQ(Level().ShowWave(), 2);
    Level().BeginBossTest();
    Step();
    EXPECT_EQ(Level().nowBoss, dummyBoss);
}

// Bosses

TEST_F(LevelFlow, ABossesEntranceHoldsTheBattleWhileTheCameraSweeps) {
    AddBossGroup(level, 1, 2);
    Enter();
    PlaceHero({3, 4});
    ASSERT_TRUE(RunUntil([] { return GameContext::IsPaused(); }));
    Node& camera = GameContext::camera->GetNode();
    const Vector3 before = camera.Position();

    RunFor(1.6f);
    EXPECT_EQ(camera.Position(), Vector3(0, -30, -30));
    EXPECT_EQ(TimesOpened(UIConfig::UIBossAnimation), 0);
    RunFor(3);
    EXPECT_EQ(LastPayload<BossAnimationData>(UIConfig::UIBossAnimation).cfg->monsterID, dummyBoss);

    PlayFor(0.6f);
    EXPECT_TRUE(GameContext::IsPaused());
    ASSERT_TRUE(RunUntil([] { return !GameContext::IsPaused(); }, 0.2f));
    EXPECT_LT(Distance(camera.Position(), before), 0.2f);
    EXPECT_EQ(Level().bossRatio(), 1);
}

TEST_F(LevelFlow, ALevelWithTwoBossesIsWonEvenIfHelpersOutliveTheFirst) {
    AddBossGroup(level, 1, 1);
    AddGroup(level, 1, {{"startTime", "2"}});
    AddGroup(level, 2, {{"startTime", "5"}});
    AddBossGroup(level, 3, 9);
    Enter();
    PlaceHero({0, -6});
    MeetBoss();
    Level().BossCallHelp(dummyMonster, 3, 1, 3);
    RunFor(2.1f);
    EXPECT_EQ(Living<Enemy>().size() + Entities().Warns().size(), 1u + 3u);
    RunFor(1);
    EXPECT_EQ(Living<Enemy>().size() + Entities().Warns().size(), 1u + 3u);

    BeatBoss();
    EXPECT_FALSE(Level().HasResult());
    PlayTo(4.5f);
    KillAll();
    BeatBoss();
    EXPECT_EQ(Level().result, LevelResult::Win);
    RunFor(0.9f);
    EXPECT_EQ(TimesOpened(UIConfig::UIResult), 0);
    RunFor(0.2f);
    EXPECT_EQ(Result().killCount, 1 + 2 * 2);
    EXPECT_EQ(Result().wave, 2);
}

TEST_F(LevelFlow, AResumedBattleCountsEachBossOnce) {
    AddBossGroup(level, 1, 1);
    AddBossGroup(level, 2, 3);
    AddGroup(level, 2, {{"startTime", "4"}});  // saves a wave whose boss is already beaten
    AddBossGroup(level, 3, 9);
    Enter();
    BeatBoss();
    BeatBoss();
    PlayTo(4.5f);
    Resume();

    BeatBoss();
    EXPECT_FALSE(Level().HasResult());
    BeatBoss();
    EXPECT_EQ(Level().result, LevelResult::Win);
}

TEST_F(LevelFlow, ABattleLeftBeforeItsResultCanBeWonAgain) {
    AddBossGroup(level, 1, 1);
    Enter();
    BeatBoss();
    Resume();
    EXPECT_FALSE(Level().HasResult());
    BeatBoss();
    EXPECT_EQ(Level().result, LevelResult::Win);
}

// Results and revives

TEST_F(LevelFlow, NothingCountsAfterADefeat) {
    AddGroup(level, 1, {{"startTime", "3"}});
    Enter();
    PlayTo(3.1f);
    Kill(SpawnDummy({3, 0}));
    Kill(SpawnMonster(dummyBoss, {0, 3}));
    Level().ShowFail();
    Level().CollectExp(5);
    Level().PlayerDie();
    Level().ShowFail();
    RunFor(6);

    EXPECT_EQ(Level().result, LevelResult::Fail);
    EXPECT_EQ(TimesOpened(UIConfig::UIResult), 1);
    EXPECT_EQ(Record().killCount + Record().bossKillCount + Record().dieCount + Record().exp, 0);
    EXPECT_TRUE(Living<Enemy>().empty());
}

TEST_F(LevelFlow, AWinDropsTheRevivesOfADyingHero) {
    for (const float secondsDead : {0.5f, 1.7f}) {  // before the level flow hears of the death, and in the revive
        EnterArena();
        Level().PushRevive(Revive::One);
        KillHero();
        RunFor(secondsDead);
        Level().GameWin();
        Entities().Revive();
        RunFor(3);
        EXPECT_EQ(Level().result, LevelResult::Win);
        EXPECT_TRUE(GameContext::IsPaused());
        EXPECT_EQ(Result().reviveCount, 0);
    }
    EXPECT_EQ(TimesOpened(UIConfig::UIRevive), 0);
}

TEST_F(LevelFlow, PushedRevivesComeFirstAndThenFiveAreOffered) {
    frameSeconds = 0.05f;
    EnterArena();
    const Revive pushed{0.5f, 10, 0};
    Level().PushRevive(pushed);
    KillHero();
    ASSERT_TRUE(RunUntil([] { return !Hero().Destroyed(); }));
    EXPECT_EQ(TimesOpened(UIConfig::UIRevive), 0);
    EXPECT_EQ(ports.analytics.events.back().first, "level_revive");
    EXPECT_EQ(ports.analytics.events.back().second.Get("counts"), AnalyticsValue(1));

    for (int offer = 1; offer <= 5; ++offer) {
        Level().PushRevive(pushed);  // as equipment does for each new hero
        EXPECT_EQ(Level().GetReviveParam().life, offer == 1 ? 0.5f : 1);
        DieAndRevive();
        EXPECT_EQ(TimesOpened(UIConfig::UIRevive), offer);
    }
    Level().PushRevive(pushed);
    KillHero();
    PlayFor(2);
    EXPECT_EQ(Level().result, LevelResult::Fail);
    EXPECT_EQ(Result().reviveCount, 6);
    EXPECT_EQ(Result().dieCount, 7);
}

// The kinds of battle

TEST_F(LevelFlow, AChallengeOpensWithOffersAndAWarningAndDropsFood) {
    frameSeconds = 0.05f;
    AddBossGroup(level, 1, 0);
    Enter(EEnterGameType::Challenge);
    EXPECT_EQ(Level().ChallengeBossStage, 3);
    ASSERT_TRUE(PlayUntil([this] { return !warnings.empty(); }));
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 3);
    RunFor(2.3f);
    EXPECT_EQ(Level().Time(), 0);
    MeetBoss();
    ExpectWarnings({{WaveTip::Boss, 0}});

    Hero().PickDistance = 0;
    PlayTo(29);
    EXPECT_EQ(Level().challengeHpCnt, 0);
    PlayTo(31);
    EXPECT_EQ(Living<Food>().size(), 1u);
    GameConfig::MainChallengeHpTime = 1;
    RunFor(8);
    EXPECT_EQ(Living<Food>().size(), 5u);
    Level().PickFood();
    RunFor(3);
    EXPECT_EQ(Living<Food>().size(), 6u);
    GameConfig::MainChallengeHpTime = 30;

    DieAndRevive();
    EXPECT_EQ(ports.analytics.events.back().first, "chan_level_revive");
    EXPECT_EQ(ports.analytics.events.back().second.Get("re_goal3"), AnalyticsValue(1));
}

TEST_F(LevelFlow, AChallengeIsWonInThreeStages) {
    frameSeconds = 0.05f;
    AddBossGroup(level, 1, 0, {{"tip", "0"}});  // it starts even without a warning to show
    EnterLevel(level, EEnterGameType::Challenge);
    MeetBoss();
    PlaceHero({0, -3});
    std::vector<int> stages;
    const auto noteStage = [&stages] {
        if (stages.empty() || stages.back() != Level().ChallengeBossStage) stages.push_back(Level().ChallengeBossStage);
        return Level().HasResult();
    };
    ASSERT_TRUE(PlayUntil(noteStage, 120));
    EXPECT_EQ(stages, (std::vector{3, 2, 1, 0}));
    EXPECT_EQ(Level().result, LevelResult::Win);
}

TEST_F(LevelFlow, ADailyGoldBattleCreditsEachCoinOnce) {
    AddGroup(level, 2);
    Enter(EEnterGameType::DailyGold);
    for (int i = 0; i < 3; ++i) {
        Entities().CreateGold({0.2f, 0, 0}).addGold = 1;
        RunFor(1);
    }
    EXPECT_EQ(Level().CurrentGold, 3);
    EXPECT_EQ(AppContext::Chapter().NowWave(), 0);
    const size_t events = ports.analytics.events.size();
    DieAndRevive();
    EXPECT_EQ(ports.analytics.events.size(), events);

    const Gold& far = Entities().CreateGold({5, 5, 0});
    Entities().CreateGold({-5, 5, 0}).addGold = 10;
    Level().GameWin();
    EXPECT_EQ(Level().CurrentGold, 13);
    RunFor(2);
    EXPECT_EQ(Level().CurrentGold, 13);
    EXPECT_FALSE(far.Collision) << "it has flown to the hero";
}

}  // namespace
}  // namespace horde
