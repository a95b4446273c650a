/*
 * Popups, input locks and the way home from a battle are driven here through the UI and scene
 * managers, with one probe window that reports which payload reached it and how often it was
 * clicked. SetUp cuts the window table down to two rows and puts the probe into the asset pool
 * under its window's name, so that the UI manager hands out that very object. The tests then ask
 * for windows, let frames run for the animations, and read the probe and the managers' state.
 */
#include "battle/GameContext.h"
#include "battle/MoveManager.h"
#include "data/AutoGenerate/ProgressRows.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "framework/managers/MainAssetManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/SceneSwitchManager.h"
#include "hotupdate/managers/UIManager.h"
#include "support/GameFixture.h"
#include "ui/UIBase.h"

namespace horde {
namespace {

/// Like the battle's popups, it resumes the battle and closes at a click.
class Probe final : public UIBase {
public:
    // Zero stands for a window that was not shown yet, so the tests pass payloads from 1 up.
    int payload = 0;
    int clicks = 0;

private:
    void OnCreate() override {
        AddClickNoAudio(GetNode().GetComponent<Button>(), [this] {
            ++clicks;
            GameContext::Resume();
            Hide(true);
        });
    }
    // A payload of another type, or none, makes any_cast throw, so each request for this window
    // has to carry an int.
    void Init(const std::any& data) override { payload = std::any_cast<int>(data); }
};

class WindowsAndScenes : public GameFixture {
protected:
    static constexpr UIConfig probed = UIConfig::UIGM;
    // This window has a row but no pooled object, and the next has not even a row. The queue must
    // pass over both.
    static constexpr UIConfig withoutTemplate = UIConfig::UIFund;
    static constexpr UIConfig withoutRow = UIConfig::UISignIn;
    static constexpr float animationSeconds = 0.4f;

    void SetUp() override {
        ClearTable("UIConfig");
        AddRow("UIConfig", {{"uiName", "UIGM"}, {"root", "Popup"}});
        AddRow("UIConfig", {{"uiName", "UIFund"}, {"root", "Popup"}});
        realWindows = true;
        Boot();

        constexpr std::string_view look =
            R"({"components": {"RectTransform": {"size": 300}, "Image": {"raycastTarget": true}, "Button": {}}})";
        probe = &InstantiateText("UIGM", look).Add<Probe>();
        AppContext::Asset().Release("UIGM", *probe);
    }

    Handle<Probe> probe;
};

TEST_F(WindowsAndScenes, PopupsOfOneFrameTakeTurnsAndTheBattleResumesAfterTheLast) {
    EnterBattle();
    GameContext::Pause(true);
    Module::UI().Popup(probed, 1);
    Module::UI().Popup(withoutTemplate);
    Module::UI().Popup(withoutRow);
    Module::UI().Popup(probed, 2);
    RunFor(animationSeconds);
    ASSERT_EQ(probe->payload, 1);

    Click(probe->GetNode());
    // The probe resumes the battle at its click, but another popup is still waiting. Two animation
    // times cover the closing of the first and the opening of the next, and the battle may not run
    // in any frame between.
    const auto ranOn = [] { return !GameContext::IsPaused(); };
    EXPECT_FALSE(RunUntil(ranOn, 2 * animationSeconds));
    ASSERT_EQ(probe->payload, 2);

    Click(probe->GetNode());
    RunFor(animationSeconds);
    EXPECT_FALSE(GameContext::IsPaused());
    EXPECT_FALSE(Module::UI().HasPopup());
    EXPECT_FALSE(Module::UI().IsLocked());
}

TEST_F(WindowsAndScenes, NoClickGetsThroughALockOrToAClosingPopup) {
    UIManager& ui = Module::UI();
    ui.Popup(probed, 1);
    RunFor(animationSeconds);
    // A release without a lock must not count below zero. Otherwise -1 + 2 - 1 would give 0 and
    // the click below would get through; as it is, one lock remains.
    ui.ReleaseLock(ELockType::Boss);
    ui.AddLock(ELockType::Boss);
    ui.AddLock(ELockType::Boss);
    ui.ReleaseLock(ELockType::Boss);
    Click(probe->GetNode());
    EXPECT_EQ(probe->clicks, 0);

    ui.ReleaseLock(ELockType::Boss);
    Click(probe->GetNode());
    // The second click meets a popup that is already closing, so the count stays at 1.
    Click(probe->GetNode());
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(WindowsAndScenes, AClickBesideAPopupClosesItOnlyWhenItsRowSaysSo) {
    Module::UI().Popup(probed, 1);
    RunFor(animationSeconds);
    // False comes first, because the popup has to survive that round to be there for the next.
    for (const bool closes : {false, true}) {
        const_cast<UIConfigData&>(probe->Config()).closeOnClickSide = closes;
        ClickAt({1, 1});
        RunFor(animationSeconds);
        EXPECT_EQ(Module::UI().HasPopup(), !closes);
    }
    EXPECT_EQ(probe->clicks, 0);
}

TEST_F(WindowsAndScenes, AWindowStillLoadingWhenItsSceneIsLeftNeverShows) {
    Module::UI().Popup(probed, 1);
    Module::UI().Popup(probed, 2);
    Module::UI().CloseAll({});
    RunFor(animationSeconds);
    EXPECT_EQ(probe->payload, 0);

    Module::UI().Show(probed, 3);
    // The second request for a window that is still loading does not replace the payload of the
    // first.
    Module::UI().Show(probed, 4);
    Step(2);
    EXPECT_EQ(Module::UI().GetUI(probed), probe.Get());
    EXPECT_EQ(probe->payload, 3);
}

TEST_F(WindowsAndScenes, LeavingABattleBehindTheCoverLeavesNothingOfIt) {
    EnterBattle();
    GoHome();
    // Counted after one whole battle, so that nodes which a first visit makes and keeps are in
    // both counts.
    const size_t nodesAtHome = engine.GetScene().NodeCount();

    EnterBattle();
    RunFor(3);
    int heard = 0;
    AppContext::Event().On(GameEvent::BossAddHp, [&] { ++heard; });
    GameContext::Move().SetMoveThisFrame({1, 0, 0});
    GameContext::Pause(true);
    Module::UI().Popup(probed, 1);

    bool arrived = false;
    AppContext::Scene().LoadHome(true, [&] { arrived = true; });
    // The old scene stays, under a lock, until the cover hides it.
    Step(5);
    EXPECT_TRUE(AppContext::Scene().IsGame());
    EXPECT_TRUE(Module::UI().IsLocked());
    ASSERT_TRUE(RunUntil([&] { return arrived; }));
    Step(5);

    AppContext::Event().Dispatch(GameEvent::BossAddHp);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(engine.GetScene().Name(), "Home");
    EXPECT_EQ(engine.GetScene().NodeCount(), nodesAtHome);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(GameContext::Move().MoveThisFrame(), Vector3());
    EXPECT_FALSE(Module::UI().HasPopup());
    EXPECT_FALSE(Module::UI().IsLocked());
}

}  // namespace
}  // namespace horde
