/*
 * Drives scroll panes, input fields, sliders and grids with simulated pointer, touch, wheel and
 * key input, and checks where things end up. The fixture's canvas is 1000 units wide with its
 * middle at (500, 500), and the expected numbers are worked out in those units. Input acts on the
 * control under the pointer, so positions and the order of presses matter. Scrolling and its
 * announcements also need frames to pass, which the tests supply with `Step` and `RunFor`.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/CanvasFixture.h"

namespace horde {
namespace {

/// 2000 units of content in a viewport of 600, with a button in the middle of the screen.
class Scrolling : public CanvasFixture {
protected:
    // 0 at the top, growing as the content moves up, to 2000 - 600 = 1400 at the bottom.
    float Scrolled() const { return scroll.Content().AnchoredPosition().y; }

    // The content's centre lies 1000 below its top and so 700 below the viewport's centre. The
    // button's 700 upwards brings it back to the middle.
    ScrollRect& scroll = ShowWith<ScrollRect>(R"({"extends": "ScrollPane", "children": {"content": {
        "components": {"RectTransform": {"size": [600, 2000]}},
        "children": {"button": {"extends": "Button", "components": {"RectTransform": {"position": [0, 700]}}}}}}})");
};

TEST_F(Scrolling, ADragMovesOneAxisAndTakesThePressFromAButton) {
    int clicks = 0;
    canvas.FindInChildren<Button>()->onClick.Add([&] { ++clicks; });
    ClickAt(middle);
    EXPECT_EQ(clicks, 1);

    // Starts on the button, whose press the drag takes over, so the release adds no click. The 60
    // sideways are dropped.
    Drag(middle, {60, 200});
    RunFor(1);
    EXPECT_EQ(scroll.Content().AnchoredPosition(), Vector2(0, 200));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - 200 / 1400.0f, 1e-5f);
}

TEST_F(Scrolling, AFlingCoastsEvenInAPauseAndAPressCatchesIt) {
    // Scaled time stands still, so the coasting must run on unscaled time.
    Clock::SetTimeScale(0);
    Fling(middle, {0, 100});
    RunFor(4);
    EXPECT_GT(Scrolled(), 300);
    EXPECT_EQ(scroll.velocity, Vector2());

    Fling(middle, {0, 100});
    PressAt(middle);
    // The press alone has to stop the content; holding it for half a second must not let it creep
    // on.
    const float caughtAt = Scrolled();
    RunFor(0.5f);
    EXPECT_EQ(Scrolled(), caughtAt);
}

TEST_F(Scrolling, TheEdgesResistAndSpringBackUnlessRigid) {
    PressAt(middle);
    MoveBy({0, -300});
    // Past the edge the content follows at half the pointer's distance: 300 becomes 150.
    EXPECT_NEAR(Scrolled(), -150, 1);
    Release();
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    // Fast enough to overshoot the bottom, from which it must settle on exactly 1400.
    scroll.velocity.y = 8000;
    EXPECT_TRUE(RunUntil([&] { return Scrolled() > 1400; }));
    RunFor(1);
    EXPECT_EQ(Scrolled(), 1400);

    scroll.elastic = false;
    Fling(middle, {0, 200});
    // No time is given to spring back, so the rigid edge must hold during the fling itself.
    EXPECT_EQ(Scrolled(), 1400);
}

TEST_F(Scrolling, ShortContentRestsAtTheTop) {
    scroll.SetNormalizedPosition(0, ScrollRect::Y);
    // The range is now 100 - 600, below zero. The position still has to read 1, the top, although
    // the pane was at the bottom.
    scroll.Content().SetSize({600, 100});
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(scroll.NormalizedPosition().y, 1);
}

TEST_F(Scrolling, ChangesAreAnnouncedOnceAFrameAndTheWheelStopsAtTheEdge) {
    std::vector<float> announced;
    scroll.onValueChanged.Add([&](Vector2 position) { announced.push_back(position.y); });
    scroll.SetNormalizedPosition(0, ScrollRect::Y);
    scroll.SetNormalizedPosition(0.5f, ScrollRect::Y);
    EXPECT_TRUE(announced.empty());
    Step(3);
    // Two changes within a frame give one call with the last value, and the idle frames after it
    // give none.
    EXPECT_EQ(announced, std::vector{0.5f});

    MoveMouse(middle);
    TurnWheel(-1);
    RunFor(0.5f);
    // Half of 1400 is 700, and one notch down adds 80. Fifty notches up would be 4000, so the next
    // turn stops at 0 without overshoot.
    EXPECT_EQ(Scrolled(), 780);
    TurnWheel(50);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, AFingerDragsInTheCanvasUnitsOfASmallScreen) {
    Play([](Input& input) { input.screenSize = {500, 500}; });
    TouchWith({{0, {250, 250}, TouchPhase::Began}});
    TouchWith({{0, {250, 300}, TouchPhase::Moved}});
    // 500 pixels show 1000 units, so 50 pixels of finger are 100 units.
    EXPECT_EQ(Scrolled(), 100);
}

using Controls = CanvasFixture;

TEST_F(Controls, AnInputFieldEndsItsEditOnEnterOrAPressElsewhere) {
    auto& field = ShowWith<InputField>(R"({"extends": "TextInput"})");
    std::vector<std::string> edits;
    field.onEndEdit.Add([&](const std::string& text) { edits.push_back(text); });
    const auto type = [&](const char* text) { Play([text](Input& input) { input.typed = text; }); };

    // Typed before the field has been clicked, so it must not turn up in the edits.
    type("unheard");
    ClickAt(middle);
    type("1怪物");
    // Takes off a whole character, not one of its three bytes.
    SetKey(Key::Backspace, true);
    // A press on the field itself does not end the edit.
    ClickAt(middle);
    EXPECT_TRUE(edits.empty());
    SetKey(Key::Enter, true);
    EXPECT_EQ(field.GetNode().Get("label").GetComponent<Text>().text, "1怪");

    // Setting the text from code raises no `onEndEdit`; the next edit starts from it and ends as
    // "23".
    field.SetText("2");
    ClickAt(middle);
    type("3");
    ClickAt({10, 10});
    // The edit is already over, so a second press elsewhere must not report it again.
    ClickAt({10, 10});
    EXPECT_EQ(edits, (std::vector<std::string>{"1怪", "23"}));
}

TEST_F(Controls, ASliderFollowsThePointerAndStopsAtItsEnds) {
    auto& slider = ShowWith<Slider>(R"({"components": {
        "RectTransform": {"size": [400, 40]}, "Image": {"raycastTarget": true}, "Slider": {}}})");
    // The slider spans 300 to 700, so 400 is a quarter of the way.
    PressAt({400, 500});
    EXPECT_EQ(slider.Value(), 0.25f);
    // Leaves the slider both ways, to (900, 600): the value still follows x and is held at 1.
    MoveBy({500, 100});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Controls, GridsWrapSkipHiddenCellsAndNest) {
    Node& grid = Show(R"({
        "components": {"RectTransform": {"size": 400, "pivot": [0, 1]},
                       "GridLayout": {"columns": 2, "spacing": 10, "padding": 5, "fitHeight": true}},
        "children": {
            "a": {"components": {"RectTransform": {"size": [100, 50]}}},
            "hidden": {"active": false, "components": {"RectTransform": {"size": 300}}},
            "stack": {"components": {"RectTransform": {"size": [100, 0]}, "GridLayout": {"fitHeight": true}},
                      "children": {"x": {"components": {"RectTransform": {"size": 40}}},
                                   "y": {"components": {"RectTransform": {"size": 40}}}}},
            "b": {"components": {"RectTransform": {"size": [100, 50], "pivot": 0}}}}})");
    const auto topLeftOf = [&](const char* name) {
        // Measures from the grid's top left corner, which its pivot puts at the middle of the
        // screen, so y goes negative downwards.
        const Rect box = RectOf(grid.Get(name)).WorldRect();
        return Vector2(box.min.x, box.max.y) - middle;
    };
    EXPECT_EQ(topLeftOf("a"), Vector2(5, -5));
    // x is 5 + 100 + 10. The stack fits its height to 80, and `y` starts 40 below its top at -5.
    EXPECT_EQ(topLeftOf("stack/y"), Vector2(115, -45));
    // The hidden cell takes no place, so this opens the second row: 5 + 80 + 10 down, whatever its
    // pivot.
    EXPECT_EQ(topLeftOf("b"), Vector2(5, -95));
    // 5 + 80 + 10 + 50 + 5 = 150.
    EXPECT_EQ(RectOf(grid).Size(), Vector2(400, 150));
}

}  // namespace
}  // namespace horde
