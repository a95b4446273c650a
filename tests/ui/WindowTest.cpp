// The window base and its loader, under the real window and asset managers.
#include "data/AutoGenerate/ProgressRows.h"
#include "engine/Clock.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/app/GameApp.h"
#include "framework/managers/MainAssetManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/UIManager.h"
#include "support/GameFixture.h"
#include "ui/ButtonEffect.h"
#include "ui/UILoad.h"

namespace horde {
namespace {

/// Notes its hooks as words.
class ProbeWindow final : public UIBase {
public:
    // Hands over the words and empties the string, so each expectation sees just the hooks that
    // ran since the previous call.
    std::string TakeNotes() { return std::exchange(notes, {}); }

    std::string notes;
    Callback onInit = [] {};

private:
    // Data must be empty or hold an int, since any_cast throws on any other type. The callback
    // runs after the word is noted, so a test can act from inside Init and still see "init" first.
    void Init(const std::any& data) override {
        notes += data.has_value() ? fmt::format("init({}) ", std::any_cast<int>(data)) : "init ";
        onInit();
    }
    void OnLoad() override { notes += "load "; }
    void OnShow() override { notes += "show "; }
    void OnHide() override { notes += "hide "; }
};

// The fixture keeps one pooled window and opens that same object again and again. Hooks and close
// callbacks write into its one string, so their order can be compared as text.
class WindowTest : public GameFixture {
protected:
    WindowTest() {
        AddRow("UIConfig", {{"uiName", "UISet"}, {"root", "Popup"}, {"bFull", "true"}});
        Boot();
        realWindows = true;
        window = &MakeWindow("UISet");
    }

    /// Puts a window into the pool of that name, from which the asset manager will hand it out.
    static ProbeWindow& MakeWindow(std::string_view name) {
        ProbeWindow& made = InstantiateText(name, R"({
            "components": {"RectTransform": {"anchorMin": 0, "anchorMax": 1, "size": -50}},
            "children": {
                "button": {"extends": "Button"},
                "toggle": {"extends": "Panel",
                           "components": {"RectTransform": {"position": [0, 200], "size": 80}, "Toggle": {}}},
                "slider": {"extends": "Panel",
                           "components": {"RectTransform": {"position": [0, -200], "size": 80}, "Slider": {}}}}})")
                                .Add<ProbeWindow>();
        // The probe is added before the release, so the instance that opens later is the very
        // object whose notes the test reads.
        AppContext::Asset().Release(name, made);
        return made;
    }

    // Returns at the first noted word, so the notes must be empty beforehand. With old words left
    // in them, the wait would end before the window had opened.
    void Open(bool popup, std::any data = {}) {
        popup ? Module::UI().Popup(UIConfig::UISet, data) : Module::UI().Show(UIConfig::UISet, data);
        ASSERT_TRUE(RunUntil([this] { return !window->notes.empty(); }));
    }

    // The word is captured by value and goes to the same string as the hooks, which shows whether
    // a callback ran before or after "hide".
    Callback Note(std::string word) {
        return [this, word] { window->notes += word + " "; };
    }

    template <class T>
    T& Widget(std::string_view name) {
        return window->GetNode().Get(name).GetComponent<T>();
    }

    ProbeWindow* window;
};

TEST_F(WindowTest, APlainWindowShowsInsideItsLoadAndClosesAtOnce) {
    Open(false, 7);
    // "show" precedes "load" here, while a popup notes "load" first and "show" only once its
    // animation is over.
    EXPECT_EQ(window->TakeNotes(), "init(7) show load ");
    // The template asks for a size of -50, so these numbers show that the window does not keep it
    // once it is open.
    EXPECT_EQ(Widget<RectTransform>("").Size(), Vector2(750, 1334));
    // An effect is asked for, yet the notes are read with no frame in between: a plain window
    // closes inside the call, callback first.
    window->Close(true, Note("closed"));
    EXPECT_EQ(window->TakeNotes(), "closed hide ");
    EXPECT_FALSE(window->IsActive());
}

TEST_F(WindowTest, APopupAnimatesInRealTimeAndLocksInputMeanwhile) {
    // With game time stopped, an animation that ran on scaled time would never end, and "show"
    // would never be noted.
    Clock::SetTimeScale(0);
    Open(true);
    // The two waits bracket the end of the popup: still running and locked at 0.25 s, shown and
    // unlocked by 0.35 s.
    RunFor(0.25f);
    EXPECT_EQ(window->TakeNotes(), "init load ");
    EXPECT_TRUE(Module::UI().IsLocked());
    RunFor(0.1f);
    EXPECT_EQ(window->TakeNotes(), "show ");
    EXPECT_FALSE(Module::UI().IsLocked());

    // A double tap: the second call only replaces the callback.
    window->Close(true, Note("first"));
    RunFor(0.15f);
    window->Close(true, Note("second"));
    EXPECT_TRUE(window->IsActive());
    RunFor(0.1f);
    // By now 0.25 s have passed since the first Close and the window is shut. Had the second call
    // restarted the animation, this one would still find it closing and "third" could replace
    // "second".
    window->Close(false, Note("third"));
    RunFor(1);
    EXPECT_EQ(window->TakeNotes(), "second hide ");
}

TEST_F(WindowTest, ClosingDuringThePopupNeitherShowsTheWindowNorKeepsTheLock) {
    for (const bool effect : {false, true}) {
        // Open returns at "init", so the Hide below arrives while the popup is still animating.
        // "show" must then never follow, even after a full second.
        Open(true);
        window->Hide(effect);
        RunFor(1);
        EXPECT_EQ(window->TakeNotes(), "init load hide ");
        EXPECT_FALSE(Module::UI().IsLocked());
    }
    // Hiding from within Init is the earliest case: OnLoad is skipped as well, and the notes go
    // straight from "init" to "hide".
    window->onInit = [this] { window->Hide(false); };
    Open(true);
    RunFor(1);
    EXPECT_EQ(window->TakeNotes(), "init hide ");
}

TEST_F(WindowTest, ADestroyedWindowStillClosesButIsNotPooled) {
    Open(true);
    // Long enough for the popup to finish, so "show" is among the notes before the node goes.
    RunFor(0.4f);
    window->GetNode().DestroyNow();
    // The effect has no node left to animate, so callback and hook are both expected before the
    // next frame.
    window->Close(true, Note("closed"));
    EXPECT_EQ(window->TakeNotes(), "init load show closed hide ");
}

TEST_F(WindowTest, EventsEndInThePoolButClicksSurviveIt) {
    int sum = 0;
    const auto add = [&sum](int a, int b) { sum += a + b; };
    // The click is added before the window is first opened and has to last through the pool. The
    // events below are added while it is open and end with it.
    window->AddClick(Widget<ButtonEffect>("button"), add, 100, 200);
    Open(false);
    window->AddEvent<int, int>(GameEvent::RefreshShop, add);
    // Adding the same handler twice must count once: the dispatch gives 1 + 2 = 3, not 6.
    window->AddEvent<int, int>(GameEvent::RefreshShop, add);
    AppContext::Event().Dispatch(GameEvent::RefreshShop, 1, 2);
    EXPECT_EQ(sum, 3);

    window->Hide(false);
    // Drops the "hide" word, on which the wait in Open would otherwise end at once.
    window->TakeNotes();
    Open(false);
    AppContext::Event().Dispatch(GameEvent::RefreshShop, 1, 2);
    Click(window->GetNode().Get("button"));
    Step();
    // The 3 from before plus 100 + 200 from the click. An event handler that outlived the pool
    // would have made it 306.
    EXPECT_EQ(sum, 303);
    EXPECT_EQ(ports.sound.playCounts["click"], 1);
}

TEST_F(WindowTest, AToggleClicksOnlyWhenThePlayerSwitchesItOn) {
    Open(false);
    Toggle& toggle = Widget<Toggle>("toggle");
    std::string states;
    window->AddToggleListener(
        toggle, [&](bool isOn, char name) { states += isOn ? name : '-'; }, 'a');
    // Switching by code still calls the listener, which adds the first "a", but plays no sound.
    // The player's first click then switches it off, also silently, and only the second click is
    // heard.
    window->SetTogIsOn(toggle, true);
    Click(toggle.GetNode());
    RunFor(1);
    EXPECT_EQ(ports.sound.playCounts["click"], 0);
    Click(toggle.GetNode());
    Step();
    EXPECT_EQ(ports.sound.playCounts["click"], 1);
    EXPECT_EQ(states, "a-a");

    float value = 0;
    window->AddSliderListener(Widget<Slider>("slider"), [&](float now) { value = now; });
    // The listener has run by the time Click returns, so no Step is needed before the value is
    // read.
    Click(window->GetNode().Get("slider"));
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(WindowTest, TheLoaderClosesWindowsThatAreNoLongerWantedAndFinishesOnce) {
    const UIConfigData first{.uiName = "UISet"}, second{.uiName = "Other"}, missing{.uiName = "Missing"};
    ProbeWindow& other = MakeWindow("Other");
    UILoad loader;
    int finishes = 0;
    const auto load = [&](const UIConfigData& row) {
        // The row goes to the loader directly, so "Other" and "Missing" need no entry in the
        // UIConfig table.
        loader.Load(row, false, {}, *GameApp::Instance().windowCanvas, {}, [&](UILoad&) { ++finishes; });
    };

    load(first);  // given up: the window has never had a row
    // Giving up before the window has arrived still ends in a "hide" without an "init", and the
    // finish callback runs once.
    loader.ReleaseToPool();
    Step(3);
    EXPECT_EQ(window->TakeNotes(), "hide ");
    EXPECT_EQ(finishes, 1);

    load(first);  // superseded
    // One loader takes the second request while the first is pending. The first window is only
    // hidden, and the pair adds a single finish, from 1 to 2.
    load(second);
    Step(3);
    EXPECT_EQ(window->TakeNotes(), "hide ");
    EXPECT_EQ(other.TakeNotes(), "init show load ");
    EXPECT_EQ(finishes, 2);

    // A prefab that cannot be found must still report its finish, or whoever waits for the loader
    // would wait forever. The failure is left as the last line of the log.
    load(missing);
    Step(3);
    EXPECT_EQ(finishes, 3);
    EXPECT_TRUE(ReadText(dataFolder.path / "log.txt").ends_with("Prefab Missing == NULL\n"));
}

using CoverTest = GameFixture;

TEST_F(CoverTest, RunsInRealTimeAndAStaleOpeningNeverHidesAClosingCover) {
    Boot();
    Clock::SetTimeScale(0);
    GameApp& app = GameApp::Instance();
    Node& cover = app.GetNode().Get("Overlay/UIEntry");
    std::string done;
    // With no cover up there is nothing to open, so the callback runs inside the call.
    app.ShowSwitch(false, [&] { done += "idle "; });
    EXPECT_EQ(done, "idle ");

    app.ShowSwitch(true, [&] { done += "closed "; });
    RunFor(0.85f);
    app.ShowSwitch(false, [&] { done += "opened "; });
    RunFor(0.4f);
    // The opening began 0.4 s ago and would end about 0.45 s into this closing. If its end were
    // still acted on, it would hide the cover that is being closed.
    app.ShowSwitch(true, [&] { done += "closed "; });
    RunFor(0.85f);
    EXPECT_EQ(done, "idle closed opened closed ");
    EXPECT_TRUE(cover.ActiveSelf());
    EXPECT_EQ(cover.Get("imgHollow").LocalScale(), Vector3(0));

    // This callback assigns instead of appending and looks at the cover itself, so "hidden" proves
    // that the cover was inactive before the callback ran.
    app.ShowSwitch(false, [&] { done = cover.ActiveSelf() ? "too early" : "hidden"; });
    RunFor(0.85f);
    EXPECT_EQ(done, "hidden");
}

}  // namespace
}  // namespace horde
