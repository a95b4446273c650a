// The sample content as a whole.
#include <set>

#include "data/ConfigManager.h"
#include "data/skills/SkillGroupData.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainDataManager.h"
#include "soak/Controls.h"
#include "soak/Plan.h"
#include "support/BattleFixture.h"
#include "support/Bot.h"
#include "support/GameFixture.h"

namespace horde {
namespace {

class SampleLevels : public BattleFixture {
protected:
    SampleLevels() {
        frameSeconds = 1.0f / 30;
        acceptRevives = false;
    }

    /// Monsters without skill groups, one in each corner and far beyond the bot's sight; the next wave waits for them.
    /// A chest lies just beside the hero, nearer than the bot looks ahead: alone, it would hold the bot there.
    /// Set `realWindows` before, for a battle played through the real windows.
    void EnterStillMonsters() {
        constexpr int level = 990001;
        AddLevel(level);
        AddGroup(
            level, 1,
            {{"limitArea", "[12,18]"}, {"createPos", "[0,4,10,14]"}, {"groupNum", "4"}, {"groupIntervalTime", "0.5"}});
        AddGroup(level, 2, {{"startTime", "10"}});
        AddBossGroup(level, 3, 40);
        EnterLevel(level);
        Entities().CreateBox({0.9f, 0, 0});
    }
};

TEST_F(SampleLevels, ANewPlayerWhoMovesAndPicksSensiblyWinsTheFirstLevelInAboutFourMinutes) {
    Boot(Visitor::New);
    ASSERT_EQ(AppContext::Chapter().BattleLvId(), GameConfig::MinLv);
    const float start = Clock::Time();
    EXPECT_EQ(Bot(*this).PlayToResult(), LevelResult::Win);
    EXPECT_NEAR(Clock::Time() - start, 260, 60);
    EXPECT_TRUE(RunUntil([this] { return TimesOpened(UIConfig::UIResult) == 1; }));
}

TEST_F(SampleLevels, OneWhoStandsStillLosesIt) {
    Boot(Visitor::New);
    Bot bot(*this);
    bot.standsStill = true;
    EXPECT_EQ(bot.PlayToResult(), LevelResult::Fail);
    EXPECT_EQ(TimesOpened(UIConfig::UIResult), 1);
}

TEST_F(SampleLevels, TheBotWalksUpToMonstersThatStandStill) {
    EnterStillMonsters();
    EXPECT_EQ(Bot(*this).PlayToResult(120), LevelResult::Win);
    EXPECT_GE(Record().killCount, 4 + 2);  // the boss counts twice
}

TEST_F(SampleLevels, TheBotWalksUpToMonstersThatStandStillThroughTheWindowsWhilePausing) {
    // The bot drags the stick. Each pause ends with the windows locked while its popup leaves, and a press or a hold
    // in that time is lost to the lock, while the hunt holds one heading.
    realWindows = true;
    EnterStillMonsters();
    Bot bot(*this);
    const Plan plan{.input = Plan::Input::Pointer};
    const auto controls = MakeWindowControls(*this, bot, plan);
    constexpr float pauseEverySeconds = 3;
    float sincePause = 0;
    for (const float end = Clock::Time() + 120; Clock::Time() < end && !Level().HasResult(); Step()) {
        controls->Act();
        if ((sincePause += frameSeconds) < pauseEverySeconds) continue;
        sincePause = 0;
        controls->PauseFor(0.5f);
    }
    EXPECT_EQ(Level().result, LevelResult::Win);
    EXPECT_GE(Record().killCount, 4 + 2);
}

using SampleContent = GameFixture;

TEST_F(SampleContent, EveryMonsterSkillKindFormationAndRoadAppearsInSomeLevel) {
    Boot();
    const ConfigManager& config = AppContext::Config();
    std::set<int> monsters;
    std::set<int> skillKinds;
    std::set<EnemyForm> formations;
    std::set<MoveType> roads;
    for (const LevelGroupConfigData& group : config.AllGroup()) {
        EXPECT_TRUE(config.GetLevelCfgById(Require(config.GetLevelProcess(group.rushId), "wave").level));
        monsters.insert(group.monsterID);
        formations.insert(group.groupType);
        roads.insert(group.groupRoad);
        for (const auto& skills : *AppContext::Data().GetMonsterSkillGroups(group.monsterID)) {
            for (const auto& skill : skills->Skills()) skillKinds.insert(skill->id);
        }
    }
    for (const MonsterConfigData& row : config.GetMonsterCfgs())
        EXPECT_TRUE(monsters.contains(row.monsterID)) << row.path;
    EXPECT_EQ(skillKinds.size(), 21u);
    EXPECT_EQ(formations.size(), 6u);
    EXPECT_EQ(roads.size(), 4u);
}

}  // namespace
}  // namespace horde
