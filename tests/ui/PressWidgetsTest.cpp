// The press widgets, driven through the engine's pointer system.
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/ButtonEffect.h"
#include "ui/PassEvent.h"
#include "ui/TouchHandler.h"

namespace horde {
namespace {

constexpr Vector2 middle{375, 667};
constexpr Vector2 outside{375, 900};

class PressWidgetsTest : public EngineFixture {
protected:
    /// An element of 200 by 200 in the middle of the screen.
    template <class Widget>
    Widget& Make(std::string_view component) {
        // Size 100 at scale 2 gives 200 on the screen, so the feedback has to be relative to a
        // resting scale of 2, not 1.
        const std::string json = fmt::format(
            R"({{"extends": "Panel", "scale": 2, "components": {{"RectTransform": {{"size": 100}}, {}}}}})", component);
        Widget& widget = InstantiateText("widget", json, &canvas).template GetComponent<Widget>();
        widget.onDown.Add([this](Vector2) { heard += "down "; });
        widget.onUp.Add([this](Vector2) { heard += "up "; });
        widget.onClick.Add([this](Vector2) { heard += "click "; });
        return widget;
    }

    // Empties the log, so that each check sees only what came since the last one.
    std::string TakeHeard() { return std::exchange(heard, {}); }

    Node& canvas = InstantiateText("canvas", R"({"components": {"RectTransform": {}, "Canvas": {}}})");
    std::string heard;
};

TEST_F(PressWidgetsTest, AButtonShrinksWhileHeldAndLeavingItCountsAsTheRelease) {
    Node& button = Make<ButtonEffect>(R"("ButtonEffect": {})").GetNode();
    PressAt(middle);
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(button.LocalScale().y, 1.9f);
    // Leaving the element already sends the up, so the release outside adds nothing and no click
    // follows.
    MoveMouse(outside);
    EXPECT_EQ(TakeHeard(), "down up ");
    ReleaseAt(outside);
    RunFor(0.15f);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_FLOAT_EQ(button.LocalScale().y, 2);
    ClickAt(middle);
    EXPECT_EQ(TakeHeard(), "down up click ");
}

TEST_F(PressWidgetsTest, AMovingButtonRestsWhereItWasEvenIfFeedbackCameOnInMidPress) {
    ButtonEffect& button = Make<ButtonEffect>(R"("ButtonEffect": {"effectType": "Move", "targetVal": -6})");
    RectTransform& rect = button.GetNode().GetComponent<RectTransform>();
    rect.SetAnchoredPosition({0, 20});
    const auto heightAfter = [&](bool down) {
        down ? PressAt(middle) : ReleaseAt(middle);
        RunFor(0.15f);
        return rect.AnchoredPosition().y;
    };
    button.EnableTween(false);
    EXPECT_FLOAT_EQ(heightAfter(true), 20);
    // The press before this got no feedback, yet the release now runs with it, so the resting
    // height of 20 must be known all the same. The next press moves down from there: 20 - 6 = 14.
    button.EnableTween(true);
    EXPECT_FLOAT_EQ(heightAfter(false), 20);
    EXPECT_FLOAT_EQ(heightAfter(true), 14);
}

TEST_F(PressWidgetsTest, FeedbackThatIsCutShortLeavesTheButtonAtRest) {
    ButtonEffect& button = Make<ButtonEffect>(R"("ButtonEffect": {})");
    Node& node = button.GetNode();
    button.HitEffect();
    Step(4);
    EXPECT_LT(node.LocalScale().x, 2);
    button.ResetOriginalState();
    // Runs on past the effect's length: a reset that set the scale but left the effect running
    // would be undone by it.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2);

    PressAt(middle);
    RunFor(0.15f);
    ReleaseAt(middle);
    // Ends the return to rest just as it begins, while the button is still shrunk, so hiding and
    // showing it has to restore the scale.
    node.EndActivities();  // its window goes to the pool, and comes back
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2);

    button.HitEffect();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
}

TEST_F(PressWidgetsTest, ATouchHandlerReportsTheExitAndTheReleaseAndClearKeepsItsDragListeners) {
    TouchHandler& handler = Make<TouchHandler>(R"("TouchHandler": {})");
    handler.onDragBegin.Add([this](const PointerEvent&) { heard += "begin "; });
    handler.onDragEnd.Add([this](const PointerEvent&, bool released) { heard += released ? "end " : "left "; });
    // The first move stays inside the element and starts the drag; the second leaves it. The exit
    // and the release each send an up, and onDragEnd gets false for the exit and true for the
    // release.
    const auto dragOut = [this] {
        PressAt(middle);
        MoveMouse(middle + 20.0f);
        MoveMouse(outside);
        ReleaseAt(outside);
        return TakeHeard();
    };
    EXPECT_EQ(dragOut(), "down begin up left up end ");
    handler.clear();
    EXPECT_EQ(dragOut(), "begin left end ");
}

TEST_F(PressWidgetsTest, ACoverPassesPressesButOnlyShortOnesClick) {
    Make<ButtonEffect>(R"("ButtonEffect": {})");
    // Index 0 puts the panel behind the button, so that a release at outside meets another element
    // below the cover.
    Instantiate("Panel", &canvas).SetSiblingIndex(0);
    Instantiate("Shade", &canvas).Add<PassEvent>().onClick.Add([this] { heard += "cover "; });
    // Nine units of travel still make a click and ten do not. The cover's own click comes before
    // the one that it passes on.
    const std::pair<Vector2, std::string> cases[] = {
        {middle + Vector2(9, 0), "down up cover click "},
        {middle + Vector2(10, 0), "down up cover "},
        {outside, "down up cover "},  // over another element: the button is told that the pointer left
    };
    for (const auto& [release, expected] : cases) {
        PressAt(middle);
        ReleaseAt(release);
        EXPECT_EQ(TakeHeard(), expected);
    }
}

}  // namespace
}  // namespace horde
