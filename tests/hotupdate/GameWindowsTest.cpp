// The module's windows in real battles, worked by pointer and keys as a player would.

#include <set>

#include "battle/MoveManager.h"
#include "battle/hero/Role.h"
#include "battle/level/WindowPayloads.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/ConfigManager.h"
#include "data/HeroSkill.h"
#include "engine/io/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameConfig.h"
#include "framework/app/GameApp.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/DataManager.h"
#include "hotupdate/managers/EquipManager.h"
#include "hotupdate/managers/PlayerManager.h"
#include "hotupdate/managers/SceneSwitchManager.h"
#include "hotupdate/managers/UIManager.h"
#include "hotupdate/windows/LocalText.h"
#include "support/BattleFixture.h"
#include "weapons/PlayerSkill.h"
#include "weapons/UIBaseSkill.h"
#include "weapons/equipment/CircleGuard.h"
#include "weapons/equipment/EquipSkill.h"
#include "weapons/equipment/SkillBoom.h"
#include "weapons/equipment/SkillFire.h"

namespace horde {
namespace {

// Keeps the order in which the map is walked, so comparing the result with a vector checks the
// order of the entries as well as which ones are there.
template <class Map>
std::vector<int> Keys(const Map& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Fixture for tests that drive the real windows. A test enters a level or boots to home, causes
// something that brings a window up, then reaches it through Open or Press, which wait for it, and
// checks with Resumes or AwaitScene that control came back. The waits matter: windows and scenes
// take time to open, and a click sent too early would not test what a player does.
class GameWindows : public BattleFixture {
protected:
    static constexpr int level = 990001;
    // The same price for each of the level's 20 steps, so a test can buy a known number of
    // level-ups: CollectExp(2 * expPerLevel) pays for exactly two.
    static constexpr int expPerLevel = 10;

    void SetUp() override {
        realWindows = true;
        AddLevel(level, std::vector(20, expPerLevel));
        // Wraps the fixture's own server instead of replacing it: only requests for common.php
        // fail, and only while `timeDown` is set. The flag is read at each request, so a test can
        // turn the failure on and off in the middle of a battle.
        ports.http.server = [this, inner = ports.http.server](WebRequest& request) {
            if (!timeDown || !request.url.ends_with("common.php")) return inner(request);
            request.error = "Couldn't connect to server";
        };
    }

    /// Waits until the window takes input.
    Node& Open(UIConfig id) {
        // Being open is not enough: the window must also be active and the UI unlocked, or a click
        // sent next could be lost.
        const auto ready = [id] {
            const UIBase* window = Module::UI().GetUI(id);
            return window && window->IsActive() && !Module::UI().IsLocked();
        };
        if (!RunUntil(ready, 20)) Fail("{} did not open", EnumName(id));
        Step();  // lays it out
        return Module::UI().GetUI(id)->GetNode();
    }

    // Waits through Open first, so it can directly follow the event that brings the window up, or
    // the closing of the window before it.
    void Press(UIConfig id, std::string_view button) { Click(Open(id).Get(button)); }
    static std::string TextOf(Node& node) { return node.GetComponent<Text>().text; }
    // Asks for both the end of the pause and an empty popup slot, since a battle that runs behind
    // a window and one that stays paused with no window are both failures. Returns the outcome so
    // that the caller decides whether to go on.
    bool Resumes() {
        return RunUntil([] { return !GameContext::IsPaused() && !Module::UI().HasPopup(); }, 3);
    }

    void Tap(Key key) {
        SetKey(key, true);
        SetKey(key, false);
    }

    /// Leaves time for the cover to open.
    void AwaitScene() {
        // The start of the switch is awaited first. Without this, the second wait could pass at
        // once, before the switch had begun, and the test would go on in the old scene.
        ASSERT_TRUE(RunUntil([] { return Module::Scene().IsSwitching(); }, 1));
        ASSERT_TRUE(RunUntil([] { return !Module::Scene().IsSwitching(); }));
        RunFor(1);
    }

    // Counts the weapon levels held, the starting weapon's included. The record keeps two entries
    // for each level and one more for a super, which the added 1 rounds up to a whole pick. A
    // weapon saved as 1,0,2,2 beside one saved as 1,0 makes 6 entries, and 7 / 2 gives 3 picks; a
    // list of five levels and a super has 11 entries and gives 6.
    static int Picks() {
        size_t entries = 0;
        for (const auto& [weapon, levels] : Record().allSkill) entries += levels.size();
        return static_cast<int>(entries + 1) / 2;
    }

    static void DropChest(Vector2 place) { Entities().CreateEntity("GameBox", Vector3(place, 0)); }

    // Static and without arguments, so that it can itself be handed to RunUntil as the condition.
    static bool OverlayShows() { return GameApp::Instance().UISyncTime->ActiveSelf(); }

    /// Minimised and restored while the time server is down: the sync overlay comes up over the battle, and stays
    /// until `timeDown` is cleared.
    void ReturnWhileTheTimeIsDown() {
        // Set before the suspension, so that the time request that follows the return already
        // fails.
        timeDown = true;
        engine.Suspend(true);
        engine.Suspend(false);
        if (!RunUntil(OverlayShows, 1)) Fail("the sync overlay did not come up");
    }

    bool timeDown = false;

    /// With no weapon worn, the home window marks the tile `tile` (or none, when -1) and tells of the pistol, and the
    /// battle that it starts gives the pistol.
    void ExpectHomeShowsThePistolThatTheBattleGives(int tile) {
        // Boots only here, so a caller must make its changes to the equipment table before the
        // call.
        Boot();
        Node& home = Open(UIConfig::UIHome);
        const Node& tiles = home.Get("gear/weaponRow");
        for (int i = 0; i < tiles.ChildCount(); ++i) {
            EXPECT_EQ(tiles.Child(i).Get("chosen").ActiveSelf(), i == tile) << "tile " << i;
        }
        // The name is taken from the skill table rather than written out, so the check follows the
        // content.
        const std::string& pistol = AppContext::Config().GetSkillCfgById(HeroSkill::Pistol)->skillName;
        EXPECT_NE(TextOf(home.Get("gear/weaponText")).find(pistol), std::string::npos);
        Click(home.Get("start"));
        AwaitScene();
        EXPECT_TRUE(Hero().GetSkill(HeroSkill::Pistol));
        // One skill in all: the pistol came alone, with nothing else beside it.
        EXPECT_EQ(Hero().Skills().size(), 1u);
    }
};

// Key of the pistol's row in EquipConfig, kept as text because the table helpers take their keys
// so.
constexpr std::string_view pistolPiece = "5010101";

TEST_F(GameWindows, KeysAndDraggingSteerTheHeroUntilLetGo) {
    EnterLevel(level);
    const auto stick = [] { return Vector2(GameContext::Move().MoveThisFrame()); };
    SetKey(Key::W, true);
    SetKey(Key::Left, true);
    RunFor(0.3f);
    // Two keys held at once still give a stick of length 1, about (-0.71, 0.71) here, so the hero
    // is no faster on the diagonal than along an axis.
    EXPECT_NEAR(Length(stick()), 1, 1e-5f);
    EXPECT_LT(Hero().Position().x, 0);
    EXPECT_GT(Hero().Position().y, 0);
    EXPECT_TRUE(Level().bDown);
    SetKey(Key::W, false);
    SetKey(Key::Left, false);
    // Checked without running a frame: letting go of the last key counts at once.
    EXPECT_FALSE(Level().bDown);

    // The press only sets the stick's centre, so it steers nowhere until the pointer moves. The
    // drag of 200 to the right then gives the full (1, 0), and the release drops it back to zero.
    PressAt({200, 600});
    EXPECT_EQ(stick(), Vector2(0));
    MoveMouse({400, 600});
    EXPECT_EQ(stick(), Vector2(1, 0));
    ReleaseAt({400, 600});
    EXPECT_EQ(stick(), Vector2(0));
}

TEST_F(GameWindows, AHeldKeyKeepsTheHeroRunningThroughASuperAndARevive) {
    EnterLevel(level);
    const auto runs = [this] { return RunUntil([] { return Hero().role->Behavior() == RoleBehaviorType::Run; }, 1); };
    // Held to the end of the test and never pressed again, so the run must come back from the
    // key's state and not from a new key event.
    SetKey(Key::W, true);
    GiveWeapon(HeroSkill::SubmachineGun);
    EXPECT_TRUE(runs());

    KillHero();
    Press(UIConfig::UIRevive, "revive");
    ASSERT_TRUE(Resumes());
    EXPECT_TRUE(runs());
}

TEST_F(GameWindows, APickGivesWhatItsCardShowsAndTakesOneLevel) {
    EnterLevel(level);
    // Enough for two levels, so a second offer has to follow the first, and a click that took both
    // at once would show.
    Level().CollectExp(2 * expPerLevel);
    Node& window = Open(UIConfig::UISelectSkill);
    auto& offers = window.GetComponent<UIBaseSkill>().showSkillList;
    // The offers are replaced with a known one, so the test does not depend on what was drawn. The
    // 31 must come out in the record as the row's parameter3 followed by its parameter1.
    offers.front() = {HeroSkill::Pistol, WeaponOffer::Kind::Level, 31};
    // A level's row has the weapon's id plus the level as its own id, so this is the pistol's row
    // for level 2.
    const auto& row = *Entities().GetSkillLevelCfgById(HeroSkill::Pistol + 2);

    Click(window.Get("card1"));
    Click(window.Get("card1"));  // a double click
    ASSERT_TRUE(RunUntil([] { return Level().ExpLevel() > 1; }));
    EXPECT_EQ(Level().ExpLevel(), 2);
    // Two attributes for each level: -1 and -1 for the first, which had no choice to make, then
    // the two that the card offered.
    EXPECT_EQ(*Saved<LevelData>().GetSkillAttById(HeroSkill::Pistol),
              (std::vector{-1, -1, EnumValue(row.parameter3), EnumValue(row.parameter1)}));

    Press(UIConfig::UISelectSkill, "card1");
    ASSERT_TRUE(Resumes());
    // Leaves time for a third window to come up, without which the count of two below would prove
    // little.
    RunFor(1);
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), 2);
    EXPECT_EQ(Level().CurrentExp, 0);
    // The starting pistol and the two picks. The 20 points of experience are spent on the two
    // levels, which leaves 0.
    EXPECT_EQ(Picks(), 3);
}

/// A level-up's offer takes the level and a free one calls its action instead; either closes, picked or empty.
TEST_F(GameWindows, AnOfferTakesOneLevelOrCallsItsActionAndAlwaysHandsBackTheBattle) {
    const struct {
        bool free;
        bool nothingToOffer;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto [free, nothingToOffer] : cases) {
        SCOPED_TRACE(fmt::format("free {}, nothing to offer {}", free, nothingToOffer));
        EnterLevel(level);
        if (nothingToOffer) {
            // With these supers in hand there is nothing left to put on a card, and the window has
            // to close without a click.
            for (const int weapon : {HeroSkill::SubmachineGun, HeroSkill::RoyalSaluteCannon, HeroSkill::SuperSlingshot,
                                     HeroSkill::SuperMissile, HeroSkill::SuperBumerang}) {
                GiveWeapon(weapon);
            }
        }
        const int picks = Picks();
        int actions = 0;
        if (!free) Level().CollectExp(expPerLevel);
        // In the other cases the test pauses and opens the window itself, as the code that asks
        // for an offer would. Handing over an action is what makes the offer free; without one it
        // is paid for with a level.
        if (free || nothingToOffer) {  // else the hero asks for the offer itself
            GameContext::Pause(true);
            free ? Module::UI().Popup(UIConfig::UISelectSkill, UISelectSkillData{[&actions] { ++actions; }})
                 : Module::UI().Popup(UIConfig::UISelectSkill);
        }
        if (!nothingToOffer) Press(UIConfig::UISelectSkill, "card1");
        ASSERT_TRUE(Resumes());
        RunFor(0.5f);

        EXPECT_EQ(Level().ExpLevel(), free ? 1 : 2);
        EXPECT_EQ(actions, free ? 1 : 0);
        // A free pick gives its weapon level just as a paid one does; only the hero's experience
        // level differs. An empty offer adds nothing.
        EXPECT_EQ(Picks(), picks + (nothingToOffer ? 0 : 1));
        EXPECT_FALSE(Hero().WillShowPopup());
        EXPECT_FALSE(GameContext::IsPaused());
    }
    // One window for each case. A window that opened a second time anywhere in the loop would
    // raise the total.
    EXPECT_EQ(TimesOpened(UIConfig::UISelectSkill), std::ssize(cases));
}

TEST_F(GameWindows, PickingASuperHandsTheHeroTheBaseWeaponsIdAndGivesItTheSuper) {
    EnterLevel(level);
    // At its top level, the pistol is ready to become its super.
    GiveWeapon(HeroSkill::Pistol, GameConfig::MaxSkillLv);
    GameContext::Pause(true);
    Module::UI().Popup(UIConfig::UISelectSkill, UISelectSkillData{});
    Node& window = Open(UIConfig::UISelectSkill);
    // The card names the base weapon, not the super that it turns into.
    window.GetComponent<UIBaseSkill>().showSkillList.front() = {HeroSkill::Pistol, WeaponOffer::Kind::Super};
    Click(window.Get("card1"));
    ASSERT_TRUE(Resumes());

    // The record and the hero tell of the same super in two ways: the record keeps it under the
    // pistol's id with a mark, while the hero holds a weapon with the super's own id and no longer
    // a pistol. Code that looks a weapon up must know which of the two ids it has.
    EXPECT_TRUE(Saved<LevelData>().IsSuper(HeroSkill::Pistol));
    EXPECT_FALSE(Saved<LevelData>().HasSkill(HeroSkill::SubmachineGun));
    EXPECT_TRUE(Hero().GetSkill(HeroSkill::SubmachineGun));
    EXPECT_FALSE(Hero().GetSkill(HeroSkill::Pistol));
}

/// A content update has taken weapons out of the tables under a saved battle: the laser and its super, whose classes
/// this build still has, one that this build has never heard of, and the super that the owl has become.
TEST_F(GameWindows, AResumedBattleLetsGoOfWeaponsThatTheTablesNoLongerHoldAndGoesOnWithTheRest) {
    constexpr int unheardOf = 301031300;
    // The rows go before Boot, so the game loads tables that already lack them. The owl's own row
    // stays; only its super is gone.
    for (const int gone : {HeroSkill::Laser, HeroSkill::SuperLaser, HeroSkill::GroupAttack}) {
        RemoveRow("HeroSkillConfig", std::to_string(gone));
    }
    SetSavedRecord("PlayerData", fmt::format(R"({{"playGameCnt":1,"lastPlayLevel":{}}})", level));
    // Five weapons in all three maps: two that must stay and three that must go. The lists have
    // two entries for each level, so the pistol is at level 2 and 301030200 at level 1. The last
    // one has five levels and then the id of a super.
    SetSavedRecord("LevelData",
                   R"({"gameTime":30,"expLevel":2,"exp":15,)"
                   R"("allSkill":{"301010100":[1,0,2,2],"301031200":[1,0,2,2],"301031300":[1,0],"301030200":[1,0],)"
                   R"("301030700":[1,0,2,2,3,4,4,6,5,8,301040700]},)"
                   R"("allSkillAttList":{"301010100":[-1,-1,1,2],"301031200":[-1,-1,5,6],"301031300":[-1,-1],)"
                   R"("301030200":[-1,-1],"301030700":[-1,-1,1,2,3,4,5,6,7,8]},)"
                   R"("hurtList":{"301010100":50,"301031200":70,"301031300":1,"301030200":9,"301030700":3}})");
    Boot();
    Module::Chapter().ResumeBattle(false);
    AwaitSwitch();
    RunFor(1);

    std::vector<std::pair<int, int>> held;
    for (const auto& weapon : Hero().Skills()) held.emplace_back(weapon->skillId, weapon->Level);
    // Both the weapons and their levels must survive, in the saved order.
    EXPECT_EQ(held, (std::vector<std::pair<int, int>>{{HeroSkill::Pistol, 2}, {HeroSkill::Slingshot, 1}}));
    const std::vector<int> kept{HeroSkill::Pistol, HeroSkill::Slingshot};
    // The three maps are keyed by the same weapons, so a weapon that is let go must leave all of
    // them; a leftover in one would name a weapon that the others do not have.
    EXPECT_EQ(Keys(Record().allSkill), kept);
    EXPECT_EQ(Keys(Record().allSkillAttList), kept);
    EXPECT_EQ(Keys(Record().hurtList), kept);
    EXPECT_EQ(Level().ExpLevel(), 2);
    // The saved 15 is the total experience: 10 of it paid for level 2, and 5 count towards the
    // next.
    EXPECT_EQ(Level().CurrentExp, 5);
    EXPECT_GE(Level().Time(), 30);
    const std::string log = ReadText(dataFolder.path / "log.txt");
    const std::vector<std::string_view> said = Split(log, "no longer hold");
    // Two pieces mean that the phrase stands in the log exactly once, so the loss is told in one
    // line and not once for each weapon or map.
    ASSERT_EQ(said.size(), 2u);
    // The ids come in the order of the saved record, and the owl is told by its base id, though it
    // was its super that went missing.
    EXPECT_TRUE(
        said[0].ends_with(fmt::format("{}, {}, {}, which the tables ", HeroSkill::Laser, unheardOf, HeroSkill::Owl)))
        << said[0];
    // Written soon, rather than at the next wave.
    RunFor(DataManager::saveInterval + 0.1f);
    // The save file maps each record's name to a string that is JSON in its turn, hence the two
    // passes of parsing.
    const auto stored = FromJson<OrderedMap<std::string, std::string>>(ReadText(DataManager::SaveFile()));
    EXPECT_EQ(Keys(FromJson<LevelInfo>(stored.Get("LevelData")).allSkill), kept);

    // The next offer is drawn from the thinned tables, so each card that shows must still have a
    // name. Cards left hidden for want of offers are passed over.
    Level().CollectExp(expPerLevel);
    Node& window = Open(UIConfig::UISelectSkill);
    for (const char* card : {"card1", "card2", "card3"}) {
        if (window.Get(card).ActiveInHierarchy()) {
            EXPECT_NE(TextOf(window.Get(card).Get("title")), "") << card;
        }
    }
}

/// The overlay takes the pointer, so a battle that ran on under it could not be steered.
TEST_F(GameWindows, TheBattleWaitsUnderTheSyncOverlayAndGoesOnWhenTheTimeAnswers) {
    EnterArena();
    const EntityRef<Enemy> jelly = &SpawnMonster(1001, {1.5f, 0});  // chases the hero, and hurts it on touch
    RunFor(0.2f);
    ReturnWhileTheTimeIsDown();
    // All three are taken once the overlay is up, so that what happened before it came does not
    // count as movement under it.
    const float clock = Level().Time();
    const Vector3 place = jelly->Position();
    const int64_t life = Hero().Life();
    RunFor(3);  // long enough for the jelly to reach the hero and hurt it
    EXPECT_TRUE(OverlayShows());
    EXPECT_EQ(Level().Time(), clock);
    EXPECT_EQ(jelly->Position(), place);
    EXPECT_EQ(Hero().Life(), life);
    EXPECT_EQ(Clock::DeltaTime(), 0);       // and with it the monsters' timed steps and clips
    EXPECT_FALSE(GameContext::IsPaused());  // the game's own pause is left alone

    timeDown = false;
    ASSERT_TRUE(RunUntil([] { return !OverlayShows(); }, 1));
    RunFor(2);
    // Two seconds were run, and half a second is allowed as slack.
    EXPECT_GT(Level().Time(), clock + 1.5f);
    EXPECT_NE(jelly->Position(), place);
    EXPECT_LT(Hero().Life(), life);
}

/// The player's pause and the overlay's wait are two: neither ends the other.
TEST_F(GameWindows, TheSyncOverlaysWaitNeitherEndsNorIsEndedByThePlayersPause) {
    EnterArena();
    const auto standsStill = [this] {
        // The clock is compared for exact equality on purpose: time that stands still must not
        // creep at all.
        const float clock = Level().Time();
        RunFor(0.5f);
        return Level().Time() == clock;
    };

    // Paused before the overlay, and still paused after it.
    Tap(Key::Escape);
    Open(UIConfig::UIPause);
    ReturnWhileTheTimeIsDown();
    timeDown = false;
    ASSERT_TRUE(RunUntil([] { return !OverlayShows(); }, 1));
    EXPECT_TRUE(GameContext::IsPaused());
    // The overlay is gone by now, so it is the player's pause alone that holds the time scale at
    // 0.
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_TRUE(standsStill());
    Tap(Key::Escape);
    ASSERT_TRUE(Resumes());
    EXPECT_FALSE(standsStill());

    // Paused and resumed under the overlay: the battle still waits for it.
    ReturnWhileTheTimeIsDown();
    // The overlay takes the pointer but not the keys, so Escape can still open and close the pause
    // window beneath it.
    Tap(Key::Escape);
    Open(UIConfig::UIPause);
    Tap(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return !GameContext::IsPaused() && !Module::UI().HasPopup(); }, 3));
    EXPECT_TRUE(OverlayShows());
    EXPECT_TRUE(standsStill());
    timeDown = false;
    ASSERT_TRUE(RunUntil([] { return !OverlayShows(); }, 1));
    EXPECT_FALSE(standsStill());
}

/// The overlay holds a battle's clock only: home's runs under it, and a battle begun under it waits for it.
TEST_F(GameWindows, TheSyncOverlayHoldsTheClockOfTheBattleUnderItOnly) {
    EnterArena();
    ReturnWhileTheTimeIsDown();
    // `timeDown` is still set, so the overlay stays up through the change of scene, and again
    // through the next one.
    GoHome();
    RunFor(0.2f);
    ASSERT_TRUE(OverlayShows());
    EXPECT_GT(Clock::DeltaTime(), 0);

    EnterLevel(level);
    // Read just after entering, under the overlay: a battle that begins this way must not advance
    // by a single frame before the time answers.
    const float clock = Level().Time();
    RunFor(0.5f);
    ASSERT_TRUE(OverlayShows());
    EXPECT_EQ(Clock::DeltaTime(), 0);
    EXPECT_EQ(Level().Time(), clock);

    timeDown = false;
    ASSERT_TRUE(RunUntil([] { return !OverlayShows(); }, 1));
    RunFor(0.5f);
    EXPECT_GT(Clock::DeltaTime(), 0);
    EXPECT_GT(Level().Time(), clock);
}

TEST_F(GameWindows, TwoChestsAndAnOfferOfOneFrameTakeTurnsAndTheBattleGoesOnAfterTheLast) {
    EnterLevel(level);
    // Both lie where the hero starts, so it touches them together and two windows are asked for at
    // once.
    DropChest({0, 0});
    DropChest({0, 0});
    ASSERT_TRUE(RunUntil([] { return Module::UI().HasPopup(); }, 1));
    // Asked for while a chest's window is already up, so this one has to wait its turn.
    Module::UI().Popup(UIConfig::UISelectSkill, UISelectSkillData{});
    const auto standsStill = [this] {
        const float clock = Level().Time();
        RunFor(0.5f);
        return GameContext::IsPaused() && Level().Time() == clock;
    };
    // The expected order: both chests, then the offer. Before each press the battle must stand
    // still for half a second, so a pause that is lifted between two windows is caught.
    for (const auto& [window, button] :
         {std::pair{UIConfig::UIOpenBox, "take"}, {UIConfig::UIOpenBox, "take"}, {UIConfig::UISelectSkill, "card1"}}) {
        EXPECT_TRUE(standsStill());
        Press(window, button);
    }
    ASSERT_TRUE(Resumes());
    EXPECT_EQ(TimesOpened(UIConfig::UIOpenBox), 2);
    // The starting weapon, one upgrade from each of the two chests, and the card.
    EXPECT_EQ(Picks(), 4);
    const float clock = Level().Time();
    RunFor(0.5f);
    EXPECT_GT(Level().Time(), clock);
}

TEST_F(GameWindows, ABossesIntroCallsBackOnceWhileTimeStandsStill) {
    EnterLevel(level);
    // Stops the game's time first, so the intro has to play and finish on a clock that the pause
    // does not touch.
    GameContext::Pause(true);
    int calls = 0;
    Module::UI().Show(UIConfig::UIBossAnimation,
                      BossAnimationData{Entities().GetMonster(dummyBoss), [&calls] { ++calls; }});
    EXPECT_TRUE(RunUntil([&calls] { return calls > 0; }, 5));
    // Time for a second call to show itself and for the window to close on its own.
    RunFor(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_FALSE(Module::UI().GetUI(UIConfig::UIBossAnimation));
}

TEST_F(GameWindows, TheResultShowsWhatItWasHandedThoughTheBattlesRecordIsCleared) {
    // Each figure set below is different from the others, so a value shown in the wrong place is
    // noticed.
    EnterLevel(level);
    Record().gameTime = 65;
    Record().nowWave = 3;
    Record().expLevel = 4;
    Level().SetKillCount(12);
    Level().CollectGold(9);
    const int coins = Module::Player().Coins();
    Level().ShowFail();
    Node& window = Open(UIConfig::UIResult);
    // The record is already cleared while the window is open, so the figures checked below can
    // only come from what the window was handed.
    EXPECT_EQ(Record().killCount, 0);

    EXPECT_TRUE(window.Get("defeat").ActiveInHierarchy());
    EXPECT_EQ(TextOf(window.Get("stats/time/value")), ClockText(65));
    EXPECT_EQ(TextOf(window.Get("stats/wave/value")), "3");
    EXPECT_EQ(TextOf(window.Get("stats/kills/value")), "12");
    EXPECT_EQ(TextOf(window.Get("stats/heroLevel/value")), "4");
    EXPECT_EQ(TextOf(window.Get("stats/coins/value")), "9");
    EXPECT_EQ(Module::Player().Coins(), coins + 9);
}

TEST_F(GameWindows, AChallengesFreeOffersFollowEachOtherAndTakeNoLevel) {
    AddBossGroup(level, 1, 1000);
    EnterLevel(level, EEnterGameType::Challenge);
    // Each press waits for the next window, so the loop fails if fewer offers come than the
    // configuration promises.
    for (int i = 0; i < GameConfig::MainChallengeSkillCnt; ++i) Press(UIConfig::UISelectSkill, "card1");
    ASSERT_TRUE(Resumes());
    EXPECT_EQ(Picks(), 1 + GameConfig::MainChallengeSkillCnt);
    EXPECT_EQ(Level().ExpLevel(), 1);
    // The count of offers still owed must have run down to zero, or a later check of it would open
    // one more.
    EXPECT_EQ(Record().battleGetSkillCnt, 0);
}

TEST_F(GameWindows, AFarChestIsPointedAtAndHoldsAnUpgrade) {
    EnterLevel(level);
    Node& pointers = Open(UIConfig::UIGame).Get("pointers");
    // Far to the left of the hero, so the pointer is expected at the left edge of its area, within
    // 1 of it.
    DropChest({-6.5f, 0});
    RunFor(0.2f);
    ASSERT_EQ(pointers.ChildCount(), 1);
    EXPECT_NEAR(pointers.Child(0).Position().x, pointers.GetComponent<RectTransform>().WorldRect().min.x, 1);

    // Puts the hero on the chest, which opens it. The pistol is the only weapon held, so the
    // upgrade takes it from level 1 to 2, while the hero's own level stays at 1.
    PlaceHero({-6.5f, 0});
    Press(UIConfig::UIOpenBox, "take");
    ASSERT_TRUE(Resumes());
    EXPECT_EQ(Saved<LevelData>().GetSkillLv(HeroSkill::Pistol), 2);
    EXPECT_EQ(Level().ExpLevel(), 1);
    EXPECT_EQ(pointers.ChildCount(), 0);
}

TEST_F(GameWindows, WithNothingLeftToOfferNeitherAChestNorAnOfferStallsTheBattle) {
    // Without starting skills, the super given below is the only weapon in hand, and nothing
    // remains to be upgraded.
    SetRow("InitConfig", {{"attr", "initSkills"}, {"res", "[]"}});
    EnterLevel(level);
    GiveWeapon(Entities().GetSkillCfgById(HeroSkill::Pistol)->superSkill);
    DropChest({0, 0});
    Press(UIConfig::UIOpenBox, "take");
    ASSERT_TRUE(Resumes());
    // The chest pays in gold when it has no upgrade to give.
    EXPECT_GT(Level().CurrentGold, 0);

    Record().battleGetSkillCnt = 1;
    Level().BattleGetSkill();
    // The pause must be seen to begin first; otherwise Resumes could pass before the offer had
    // come up at all.
    ASSERT_TRUE(RunUntil(GameContext::IsPaused));
    EXPECT_TRUE(Resumes());
}

TEST_F(GameWindows, TheEndOfABossesEntranceDoesNotRunTheBattleBehindAnOffer) {
    AddBossGroup(level, 1, 1);
    EnterLevel(level);
    ASSERT_TRUE(RunUntil([] { return Entities().bossEnterEffect; }));
    Module::UI().Popup(UIConfig::UISelectSkill, UISelectSkillData{});
    // Pressed while the boss is still entering and an offer is waiting. It must not bring up the
    // pause window, as the last check confirms, and the end of the entrance must leave the pause
    // in place for the offer.
    Tap(Key::Escape);
    Open(UIConfig::UISelectSkill);
    EXPECT_FALSE(Entities().bossEnterEffect);
    EXPECT_TRUE(GameContext::IsPaused());
    Press(UIConfig::UISelectSkill, "card1");
    EXPECT_TRUE(Resumes());
    EXPECT_EQ(TimesOpened(UIConfig::UIPause), 0);
}

/// Two bosses that arrive in the same frame: from two groups that start together, or from one group of two.
enum class Arrival { FromTwoGroups, FromOneGroupOfTwo };

class BossesTogether : public GameWindows, public testing::WithParamInterface<Arrival> {};

TEST_P(BossesTogether, LeaveTheHeroFreeToSteerAndPauseAfterTheirEntrance) {
    if (GetParam() == Arrival::FromTwoGroups) {
        AddBossGroup(level, 1, 1);
        AddBossGroup(level, 1, 1);
    } else {
        // One group that puts out two monsters at a time, as against the two groups of one above.
        AddBossGroup(level, 1, 1, {{"oneNumMin", "2"}, {"oneNumMax", "2"}, {"limitMonsterNum", "2"}});
    }
    EnterLevel(level);
    ASSERT_TRUE(RunUntil([] { return Entities().bossEnterEffect; }));
    // Makes sure that both bosses are really there, or the rest would pass with a single one.
    EXPECT_EQ(Living<Enemy>().size(), 2u);
    EXPECT_TRUE(RunUntil([] { return !GameContext::IsPaused() && !Entities().bossEnterEffect; }, 10));
    // With two entrances in one frame, the intro must still close and the lock on the UI must be
    // fully released; either one left behind would keep the player from acting.
    EXPECT_FALSE(Module::UI().GetUI(UIConfig::UIBossAnimation));
    EXPECT_FALSE(Module::UI().IsLocked());

    const Vector3 start = Hero().Position();
    SetKey(Key::W, true);
    RunFor(0.3f);
    SetKey(Key::W, false);
    EXPECT_GT(Hero().Position().y, start.y + 0.5f);

    Tap(Key::Escape);
    Open(UIConfig::UIPause);
    EXPECT_TRUE(GameContext::IsPaused());
}

// Names the cases after the arrival, so a failure tells which of them it was rather than giving an
// index.
INSTANTIATE_TEST_SUITE_P(Bosses, BossesTogether, testing::Values(Arrival::FromTwoGroups, Arrival::FromOneGroupOfTwo),
                         [](const testing::TestParamInfo<Arrival>& info) {
                             return info.param == Arrival::FromTwoGroups ? "FromTwoGroups" : "FromOneGroupOfTwo";
                         });

TEST_F(GameWindows, AWinLeadsHomeWithItsCoinsAndOnToAnotherBattle) {
    AddBossGroup(level, 1, 1);
    EnterLevel(level);
    const int coins = Module::Player().Coins();
    Level().CollectGold(7);
    RunFor(0.5f);
    EXPECT_TRUE(Open(UIConfig::UIGame).Get("warning").ActiveInHierarchy());
    EXPECT_TRUE(Entities().Root().Find("BossFlag"));
    ASSERT_TRUE(RunUntil([] { return Entities().bossEnterEffect; }));
    // The entrance pauses the battle, so this waits for it to end; the step after it lets the game
    // window bring its life bar up to date.
    ASSERT_TRUE(RunUntil([] { return !GameContext::IsPaused(); }));
    Step();
    EXPECT_TRUE(Open(UIConfig::UIGame).Get("top/bossLife").ActiveInHierarchy());
    Kill(*Entities().nowBoss);

    EXPECT_TRUE(Open(UIConfig::UIResult).Get("victory").ActiveInHierarchy());
    Press(UIConfig::UIResult, "home");
    AwaitScene();
    EXPECT_EQ(TextOf(Open(UIConfig::UITopInfo).Get("coins/count")), std::to_string(coins + 7));
    // A battle that is won leaves nothing to resume.
    EXPECT_FALSE(Open(UIConfig::UIHome).Get("resume").ActiveInHierarchy());

    Press(UIConfig::UIHome, "start");
    AwaitScene();
    // The bar of the last battle's boss must not carry over into the new one.
    EXPECT_FALSE(Open(UIConfig::UIGame).Get("top/bossLife").ActiveInHierarchy());
    EXPECT_GT(Level().Time(), 0);
}

TEST_F(GameWindows, AReviveFightsOnAndGivingUpIsADefeat) {
    EnterLevel(level);
    KillHero();
    Press(UIConfig::UIRevive, "revive");
    ASSERT_TRUE(Resumes());
    EXPECT_EQ(Hero().Life(), Hero().maxHP);

    KillHero();
    // One of the window's five revives was spent above. The result further down counts that same
    // one as used.
    EXPECT_EQ(TextOf(Open(UIConfig::UIRevive).Get("revivesLeft")), "Revives left: 4");
    EXPECT_TRUE(GameContext::IsPaused());
    Press(UIConfig::UIRevive, "giveUp");
    Node& result = Open(UIConfig::UIResult);
    EXPECT_TRUE(result.Get("defeat").ActiveInHierarchy());
    EXPECT_EQ(TextOf(result.Get("stats/revives/value")), "1");
}

TEST_F(GameWindows, TheReviveWindowCountsOnlyTheRevivesThatItOffers) {
    EnterLevel(level);
    // As equipment does: a revive pushed anew with each hero, and taken first.
    const auto push = [] { Level().PushRevive({.life = 0.5f}); };
    // Pushed before the hero dies, so this death is answered by it, and the window must never come
    // up.
    push();
    KillHero();
    ASSERT_TRUE(RunUntil([] { return Level().ReviveCount() == 1 && !GameContext::IsPaused(); }, 5));
    EXPECT_EQ(TimesOpened(UIConfig::UIRevive), 0);
    push();
    KillHero();
    // Still the full five: the revive that was pushed raised ReviveCount but is not charged to the
    // window's own allowance.
    EXPECT_EQ(TextOf(Open(UIConfig::UIRevive).Get("revivesLeft")), "Revives left: 5");
}

TEST_F(GameWindows, EscapePausesAndResumesAndLeavingGivesTheBattleUp) {
    EnterLevel(level);
    Tap(Key::Escape);
    Open(UIConfig::UIPause);
    EXPECT_TRUE(GameContext::IsPaused());
    Tap(Key::Escape);
    ASSERT_TRUE(Resumes());

    // The same pause by way of the button, this time left for home, which drops the saved battle
    // and so leaves no resume button.
    Press(UIConfig::UIGame, "top/pause");
    Press(UIConfig::UIPause, "leave");
    AwaitScene();
    EXPECT_FALSE(Open(UIConfig::UIHome).Get("resume").ActiveInHierarchy());
}

TEST_F(GameWindows, HomeGoesOnWithASavedBattleOrStartsItsLevelAfresh) {
    EnterLevel(level);
    // A mark to tell the two ways apart: the resumed battle still has the 9, the one started
    // afresh has 0.
    Level().SetKillCount(9);
    GoHome();
    Press(UIConfig::UIHome, "resume");
    AwaitScene();
    EXPECT_EQ(Level().KillCount(), 9);

    GoHome();
    Press(UIConfig::UIHome, "start");
    AwaitScene();
    EXPECT_EQ(Level().Level, level);
    EXPECT_EQ(Level().KillCount(), 0);
}

TEST_F(GameWindows, HomeStartsTheLevelOfARecycledRowWithTheChosenGearAndSwitches) {
    // Twelve more levels, enough to make the list scroll, so the last one is shown by a row that
    // was used for another level before.
    constexpr int lastLevel = level + 12;
    for (int id = level + 1; id <= lastLevel; ++id) {
        AddLevel(id);
        SetRow("LevelConfig", {{"id", std::to_string(id)}, {"lvType", "2"}});
    }
    Boot();
    Node& home = Open(UIConfig::UIHome);
    Click(home.Get("gold"));
    auto& scroll = home.Get("levels/scroll").GetComponent<ScrollRect>();
    // A normalized position of 0 is the bottom of the list. The two steps after it let the rows
    // take their new places before the click.
    scroll.SetNormalizedPosition(0, ScrollRect::Y);
    Step(2);
    const Rect view = scroll.Viewport().WorldRect();
    // Aims a little above the lower edge of the view, where the last level's row lies, instead of
    // looking the row up by name.
    ClickAt({view.Center().x, view.min.y + 40});
    Click(home.Get("gear/skillRow").Child(2));
    Click(home.Get("music"));
    Click(home.Get("start"));
    AwaitScene();

    EXPECT_EQ(Level().Level, lastLevel);
    EXPECT_EQ(Module::Chapter().BattleType(), EEnterGameType::DailyGold);
    EXPECT_TRUE(Hero().ExImpulse().has);
    // Only the music was switched; the sound must stay as it was.
    EXPECT_FALSE(Module::Player().BMusic());
    EXPECT_TRUE(Module::Player().BSound());
}

TEST_F(GameWindows, WithNoWeaponWornHomeMarksThePistolsPieceThoughItComesLast) {
    // Removing the row and adding it again under the same key moves it to the end of the table,
    // which puts its tile at index 6. Code that simply marked the first tile would fail here.
    RemoveRow("EquipConfig", pistolPiece);
    AddRow("EquipConfig", {{"iD", std::string(pistolPiece)},
                           {"name", "Pistol"},
                           {"type", "1"},
                           {"subType", "1"},
                           {"quality", "1"},
                           {"maxLv", "1"},
                           {"mainSkillID", std::to_string(HeroSkill::Pistol)}});
    ExpectHomeShowsThePistolThatTheBattleGives(6);
}

TEST_F(GameWindows, WithNoWeaponWornAndNoPieceOfThePistolHomeMarksNoTileAndTellsOfThePistol) {
    RemoveRow("EquipConfig", pistolPiece);
    ExpectHomeShowsThePistolThatTheBattleGives(-1);
}

TEST_F(GameWindows, EachEquipmentSkillBringsItsEffectOntoTheField) {
    // The damage is dealt from within a tick of the hero, not from the test's own code between
    // frames, so it arrives as a hit in battle would.
    const auto hitBy = [](PlayerDamageType type) {
        return [type] { Hero().RequestTick([type](float) { Hero().AddDamage(4, type); }); };
    };
    // Listed in the order in which Choices returns the pieces, since both are walked with one
    // index. A new piece needs its entry at the same place here.
    const struct {
        Callback provoke;
        std::function<size_t()> count;
    } skills[] = {
        {hitBy(PlayerDamageType::Bullet), [] { return Living<Storm>().size(); }},
        {hitBy(PlayerDamageType::Collision), [] { return Living<Impulse>().size(); }},
        {[] {}, [] { return Living<RadiaGuard>().size(); }},
        {[this] {
             // The boom needs a death on the field, so a dummy is put near the hero and killed.
             Kill(SpawnDummy({3, 0}));
         },
         [] { return Living<SkillBoom>().size(); }},
        {[this] { SetKey(Key::D, true); }, [] { return Living<SkillFire>().size(); }},
    };
    Boot();
    const auto pieces = Module::Equip().Choices(EquipManager::skillSlot);
    // Stops the test before the loop could reach past the end of the table.
    ASSERT_EQ(pieces.size(), std::size(skills));
    for (size_t i = 0; i < pieces.size(); ++i) {
        Module::Equip().WearEquip(EquipManager::skillSlot, pieces[i]->iD);
        // Entered anew for each piece, after it is put on, because the hero takes up its equipment
        // when the battle begins.
        EnterArena();
        skills[i].provoke();
        EXPECT_TRUE(RunUntil([&] { return skills[i].count() > 0; }, 3)) << pieces[i]->name;
        // What the skill says it makes, as the content check looks their rows up, is what came.
        std::set<int> said;
        for (const auto& skill : Hero().EquipSkills())
            std::ranges::copy(skill->Bullets(), std::inserter(said, said.end()));
        // Sets, so that several bullets with one id count once. The comparison holds in both
        // directions: a bullet that came unannounced fails it, and so does one that was announced
        // but did not come.
        std::set<int> came;
        for (const EquipBullet* bullet : Living<EquipBullet>()) came.insert(bullet->Id());
        EXPECT_EQ(came, said) << pieces[i]->name;
    }
}

}  // namespace
}  // namespace horde
