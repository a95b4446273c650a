/*
 * Exercises the pinch-and-drag map, the typewriter text and a set of smaller widgets on a live
 * canvas. Each fixture shows the element that its tests share; the tests then feed in touches,
 * clicks or frames and read the results from the scene. The typewriter tests compare the exact
 * markup left in the label. The widget tests find out what catches the pointer by clicking and
 * watching a button behind everything else. Much depends on time, which Step and RunFor advance,
 * so expected values follow from the frame in which something happens.
 */
#include "engine/motion/Skeleton.h"
#include "engine/ui/Button.h"
#include "framework/AppContext.h"
#include "hotupdate/managers/TimeManager.h"
#include "support/CanvasFixture.h"
#include "ui/effects/Bloom.h"
#include "ui/text/ImageText.h"
#include "ui/text/TypeTextComponent.h"
#include "ui/tutorial/GameTutorial.h"
#include "ui/tutorial/UIGuideHand.h"
#include "ui/widgets/Group.h"
#include "ui/widgets/Markers.h"
#include "ui/widgets/TouchScaleControl.h"

namespace horde {
namespace {

using enum TouchPhase;
using namespace TypeTextComponentUtility;

/// The map can move 625 units sideways and 125 up or down.
class PinchPanel : public CanvasFixture {
protected:
    Vector2 MapPosition() const { return RectOf(map.GetNode()).AnchoredPosition(); }

    void SpreadTo(float distance, TouchPhase second = Moved) {
        TouchWith({{0, {100, 500}, Stationary}, {1, {100 + distance, 500}, second}});
    }

    TouchScaleControl& map = ShowWith<TouchScaleControl>(R"({"components": {
        "RectTransform": {"size": [2250, 1250]}, "Image": {"raycastTarget": true}, "TouchScaleControl": {}}})");
};

TEST_F(PinchPanel, ADragStopsOnlyTheAxisThatHasPassedItsBound) {
    PressAt(middle);
    MoveBy({1, 0}, 1);
    EXPECT_TRUE(map.canchange);
    MoveMouse(middle + Vector2(50, 150));
    // The map now stands at (50, 150), with y past its bound of 125. The bound is tested against
    // the place before a move, so y could overshoot once, and this move adds its 100 to x only.
    MoveBy({100, 100}, 1);
    EXPECT_EQ(MapPosition(), Vector2(150, 150));
    EXPECT_FALSE(map.canchange);
    Release();
    EXPECT_TRUE(map.canchange);
}

TEST_F(PinchPanel, PinchingOvershootsOnceAndZoomingOutPullsTheMapBack) {
    TouchWith({{0, {100, 500}, Began}});
    SpreadTo(100, Began);
    // The numbers fit one unit of scale for 500 of spread: 1.99 at 595 and 2.1 at 650, after which
    // the step to 700 is refused. Going back from 700 to 150 takes off 1.1, so the map is at scale
    // 1 again and is held to 625 and 125.
    SpreadTo(595);
    SpreadTo(650);
    SpreadTo(700);
    EXPECT_FLOAT_EQ(map.scale, 2.1f);

    RectOf(map.GetNode()).SetAnchoredPosition({-1800, 700});
    SpreadTo(150);
    EXPECT_NEAR(Distance(MapPosition(), Vector2(-625, 125)), 0, 0.01f);

    SpreadTo(150, Ended);
    // With the second finger gone, the first carries on as a drag from its last place, (100, 500),
    // so the map moves by (30, -20) without a jump.
    TouchWith({{0, {130, 480}, Moved}});
    EXPECT_NEAR(Distance(MapPosition(), Vector2(-595, 105)), 0, 0.01f);

    map.SetEnabled(false);
    EXPECT_EQ(MapPosition(), Vector2());
    EXPECT_EQ(map.GetNode().LocalScale(), Vector3(1));
}

TEST_F(PinchPanel, PointerQueriesUseTheReferenceScreenAndCopeWithNoFinger) {
    TouchWith({});
    EXPECT_EQ(map.GetPos(), Vector3());
    EXPECT_FALSE(map.ClickLeftScreen());
    TouchWith({{0, {250, 500}, Began}});
    EXPECT_TRUE(map.GetClick() && map.ClickLeftScreen() && !map.ClickRightScreen() && !map.GetDoubleClickAlways());
    // One factor serves both axes: 480 / 250 and 960 / 500 are both 1.92, and after the change of
    // screen size both are 2.
    EXPECT_EQ(map.GetPos(), Vector3(480, 960, 0));
    engine.GetInput().screenSize = {540, 1200};
    EXPECT_EQ(map.GetPos(), Vector3(500, 1000, 0));
}

TEST_F(PinchPanel, HitTestsSeeThroughElementsNamedMiss) {
    Node& cover = Show(R"({"extends": "Panel"})", "miss");
    EXPECT_TRUE(map.GetTouch(map.GetNode(), false, middle));
    // GetCanvasTouch reports the front element whatever its name; it is GetTouch that looks
    // through this one. With true as its second argument GetTouch also disregards a solid cover.
    EXPECT_EQ(map.GetCanvasTouch(canvas, middle), &cover);
    cover.SetName("solid");
    EXPECT_FALSE(map.GetTouch(map.GetNode(), false, middle));
    EXPECT_TRUE(map.GetTouch(map.GetNode(), true, middle));
    EXPECT_FALSE(map.GetTouchAnything(cover, Vector2(500, 5000)));
}

class Typewriter : public CanvasFixture {
protected:
    Text& label = ShowWith<Text>(R"({"extends": "Caption"})");
    int completions = 0;
    const Callback countCompletion = [this] { ++completions; };
};

TEST_F(Typewriter, MarkupBecomesRunsOfColour) {
    // The alpha in a colour tag gives way to the typewriter's own, so 80 becomes FF once the fade
    // is over. Speed tags are left out, even one without its closing bracket, while a colour tag
    // that is never closed is typed as text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF000080>你好</color>d",
         "<color=#FFFFFFFF>a</color><color=#FF0000FF>你好</color><color=#FFFFFFFF>d</color>"},
        {"[speed=3]ab[speed=1", "<color=#FFFFFFFF>ab</color>"},
        {"<color=#FF0000>a", "<color=#FFFFFFFF><color=#FF0000>a</color>"},
        {"<b>a>b</b>>", "<color=FF>ab</color><color=#FFFFFFFF>></color>"},
        {"<size=9>a</size>", "<color=#FFFFFFFF><size=9>a</color>"},
    };
    for (int done = 0; const auto& [text, shown] : cases) {
        TypeText(label, text, 0.01f, 0.1f, countCompletion);
        RunFor(1);
        EXPECT_EQ(label.text, shown);
        EXPECT_EQ(completions, ++done);
    }
}

TEST_F(Typewriter, CharactersFadeInOneAfterAnotherAtTheRatio) {
    frameSeconds = 1.0f / 32;
    SetSpeedRatio(label, 2);
    // The ratio halves both times. At 0.06 seconds a character, b starts in the third frame; the
    // fade of 0.25 seconds takes eight frames, with 255 / 8 cut to 31. So a has reached 3 * 31 =
    // 93, which is 5D, and b 31, which is 1F.
    TypeText(label, "abc", 0.12f, 0.5f);  // a character every second frame, and 31 of alpha in each
    Step(3);
    EXPECT_EQ(label.text, "<color=#FFFFFF5D>a</color><color=#FFFFFF1F>b</color>");
    EXPECT_EQ(TypeTextComponent::getCharColorStr("x", "#FFFFFF", 300), "<color=#FFFFFFFF>x</color>");
}

TEST_F(Typewriter, SkippingShowsTheTextOnlyWithACallbackAndAnEmptyTextNeverCompletes) {
    TypeText(label, "abc");
    EXPECT_TRUE(IsSkippable(label));
    // Without a callback the skip returns false but still ends the typing, so the label stays at
    // its first character.
    EXPECT_FALSE(SkipTypeText(label));
    RunFor(2);
    EXPECT_EQ(label.text, "<color=#FFFFFFFF>a</color>");

    TypeText(label, "<i>abc</i>", 0, 0, countCompletion);
    EXPECT_TRUE(SkipTypeText(label));
    RunFor(2);
    EXPECT_EQ(label.text, "<i>abc</i>");

    TypeText(label, "", 0, 0, countCompletion);
    EXPECT_FALSE(IsSkippable(label));
    RunFor(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Typewriter, FinishingEarlyCompletesAtOnceButLetsTheTypingRunOn) {
    TypeText(label, "abc", 0.1f, 0.1f);
    auto& typewriter = label.GetNode().GetComponent<TypeTextComponent>();
    Step();
    typewriter.FinishText();  // no callback: nothing completes, and the text types to its end
    RunFor(1);
    EXPECT_EQ(label.text, "<color=#FFFFFFFF>abc</color>");

    TypeText(label, "abc", 0.1f, 0.1f, countCompletion);
    RunFor(0.15f);
    const std::string shown = label.text;
    typewriter.FinishText();
    // The early finish uses up the callback, so the real end of the typing must not call it again.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsSkippable(label));  // still typing, though the label no longer changes
    RunFor(1);
    EXPECT_FALSE(IsSkippable(label));
    EXPECT_EQ(label.text, shown);
    EXPECT_EQ(completions, 1);
}

TEST_F(Typewriter, TheCallbackMayStartTheNextText) {
    for (const bool skip : {false, true}) {
        completions = 0;
        // The callback starts a text while the first one is still winding up, at its natural end
        // or inside the skip. Whatever is tidied after the call must leave the second text alone.
        TypeText(label, "one", 0, 0, [&] { TypeText(label, "two", 0, 0, countCompletion); });
        if (skip) SkipTypeText(label);
        RunFor(4);
        EXPECT_EQ(label.text, "<color=#FFFFFFFF>two</color>");
        EXPECT_EQ(completions, 1);
    }
}

class Widgets : public CanvasFixture {
protected:
    /// Whether a click there reaches a button that fills the screen behind everything else.
    bool ClickGoesThrough(Vector2 point) {
        bool clicked = false;
        const ListenerId listener = backdrop.onClick.Add([&] { clicked = true; });
        ClickAt(point);
        // The listener writes to a local variable, so it must not outlive this call.
        backdrop.onClick.Remove(listener);
        return clicked;
    }

    Button& backdrop = ShowWith<Button>(R"({"extends": "Shade", "components": {"Button": {}}})");
};

TEST_F(Widgets, ImageTextSetsGlyphsSideBySideFromThePivot) {
    auto& label = ShowWith<ImageText>(R"({"components": {"RectTransform": {"size": 8}, "ImageText": {
        "sprite": "UI/digits", "align": "Right", "text": "1?万",
        "font": {"pictureSize": [40, 20], "glyphs": {"1": [0, 0, 10, 15], "万": [10, 0, 12, 20]}}}}})");
    const auto mesh = [&] {
        std::vector<ImageQuad> quads;
        label.PopulateMesh(quads);
        return quads;
    };
    ASSERT_EQ(mesh().size(), 3u);
    // Right alignment ends the line at the pivot, so it starts at -(10 + 12) = -22. Half of the
    // height 15 is cut to 7. The glyph's area counts from the picture's top but uv from the
    // bottom, so 15 of 20 become 0.25 to 1.
    EXPECT_EQ(mesh()[0].area, (Rect{{-22, -7}, {-12, 7}}));
    EXPECT_EQ(mesh()[0].uv, (Rect{{0, 0.25f}, {0.25f, 1}}));
    EXPECT_EQ(mesh()[1].area.Size(), Vector2());
    EXPECT_EQ(mesh()[2].area, (Rect{{-12, -10}, {0, 10}}));

    label.align = TextAlign::Center;
    EXPECT_EQ(mesh()[0].area.min.x, -11);
    label.text.clear();
    EXPECT_TRUE(mesh().empty());
    label.font.reset();
    EXPECT_EQ(mesh().at(0).area.Size(), Vector2(8));
}

TEST_F(Widgets, TheTutorialMaskLetsThePointerThroughItsHolesOnly) {
    auto& mask = ShowWith<GameTutorial>(R"({"extends": "TutorialMask"})");
    const Vector2 outside(650, 500);
    EXPECT_TRUE(ClickGoesThrough(outside));

    // Four numbers make a hole, its centre and then its size as parts of the screen: here 400 to
    // 600 across and 450 to 550 up. The tail is too short for a hole and must not open one at x
    // 650, where outside lies.
    const auto holes = std::make_shared<std::vector<float>>(std::vector{0.5f, 0.5f, 0.2f, 0.1f, /* a tail */ 0.65f});
    mask.guide(1, holes, holes, nullptr, false);
    EXPECT_TRUE(ClickGoesThrough({550, 540}));
    EXPECT_FALSE(ClickGoesThrough(outside));
    mask.highlight(nullptr, 0.65f, 0.5f, 0.1f, 0.1f, false);
    EXPECT_FALSE(ClickGoesThrough(outside));
    // The mask shares this vector, so emptying it closes the hole without another call.
    holes->clear();
    EXPECT_FALSE(ClickGoesThrough(middle));

    mask.guide(0, holes, holes, nullptr, true);
    EXPECT_TRUE(ClickGoesThrough(outside));
    mask.guide(0, holes, holes, nullptr, false);
    mask.GetNode().SetActive(false);
    mask.GetNode().SetActive(true);
    EXPECT_TRUE(ClickGoesThrough(outside));
}

TEST_F(Widgets, TheGuideRingGlowsToTheBeatOfGameTime) {
    // Static because AppContext still holds the pointer when the test has ended.
    static TimeManager time;
    AppContext::managers.time = &time;
    auto& hand = ShowWith<UIGuideHand>(R"({"extends": "GuideHand"})");
    float start = 0;
    const auto nextChange = [&] {
        const bool before = hand.ringAni->ActiveSelf();
        RunUntil([&] { return hand.ringAni->ActiveSelf() != before; });
        return Clock::Time() - start;
    };

    start = Clock::Time();
    hand.ShowHand(true, false);
    EXPECT_TRUE(hand.handAni->ActiveSelf() && !hand.bottomHandAni->ActiveSelf());
    for (const float expected : {1.5f, 2.9f, 3.5f}) EXPECT_NEAR(nextChange(), expected, 0.02f);
    EXPECT_NE(hand.ringAni->GetComponent<Skeleton>().CurrentClip(), nullptr);

    start = Clock::Time();
    hand.ShowHand(false, false);
    EXPECT_TRUE(!hand.handAni->ActiveSelf() && hand.bottomHandAni->ActiveSelf());
    Clock::SetTimeScale(0);
    // Game time stands still for these frames, so the ring waits, and the times below still count
    // from ShowHand.
    RunFor(3);
    EXPECT_FALSE(hand.ringAni->ActiveSelf());
    Clock::SetTimeScale(1);
    for (const float expected : {1.725f, 3.125f}) EXPECT_NEAR(nextChange(), expected, 0.02f);
    hand.ShowHand(false, true);
    EXPECT_NEAR(nextChange(), 6.325f, 0.02f);
}

TEST_F(Widgets, APolygonCatchesThePointerInsideItsOutlineOnly) {
    // An arrowhead with a notch at the bottom: (0, -30) lies in the notch and (80, 80) beyond a
    // slanted edge, though both are inside the square.
    Show(R"({"components": {"RectTransform": {"size": 200}, "UIPolygon": {},
        "PolygonCollider": {"points": [[-100, -100], [0, 0], [100, -100], [0, 100]]}}})");
    EXPECT_FALSE(ClickGoesThrough(middle + Vector2(0, 30)));
    EXPECT_TRUE(ClickGoesThrough(middle + Vector2(0, -30)));
    EXPECT_TRUE(ClickGoesThrough(middle + Vector2(80, 80)));
}

TEST_F(Widgets, AGroupSignalsOnlyTheGrayGraphicsThatItHasCollected) {
    auto& group = ShowWith<Group>(R"({"extends": "Panel", "components": {"Group": {"defaultAlpha": 0.8}}, "children": {
        "now": {"extends": "Panel", "components": {"Image": {"material": "Gray"}}},
        "later": {"extends": "Panel", "active": false, "components": {"Image": {"material": "Gray"}}}}})");
    const auto alphas = [&] {
        const auto alpha = [&](const char* path) { return group.GetNode().Get(path).GetComponent<Image>().color.a; };
        return std::array{alpha(""), alpha("now"), alpha("later")};
    };
    group.GetNode().Get("later").SetActive(true);
    group.SetColor(EColorType::Red);
    // The child called later was inactive when the group collected its graphics, so it keeps its
    // alpha until Init collects again. The panel itself is not gray and stays at 1 throughout.
    EXPECT_EQ(alphas(), (std::array{1.0f, 0.01f, 1.0f}));
    group.Init();
    group.SetColor(EColorType::White);
    EXPECT_EQ(alphas(), (std::array{1.0f, 0.8f, 0.8f}));
}

TEST_F(Widgets, CheckFrameLeavesItsNodeOnItsSecondFrame) {
    const Handle<CheckFrame> check = &canvas.Add<CheckFrame>();
    Step();
    // The handle still holds after one frame; the component removes itself on the next.
    EXPECT_TRUE(check);
    Step();
    EXPECT_EQ(canvas.FindComponent<CheckFrame>(), nullptr);
}

TEST_F(Widgets, AnEffectSwitchesItselfOffOnADeviceWithoutSupport) {
    // Set before the effect is shown, because it has already switched itself off by the time
    // ShowWith returns.
    ports.graphics.capable = false;
    auto& bloom = ShowWith<Bloom>(R"({"components": {"Camera": {}, "Bloom": {"bloomShader": "Bloom"}}})");
    EXPECT_FALSE(bloom.Enabled());
    EXPECT_EQ(bloom.material(), nullptr);
    EXPECT_TRUE(ReadText(dataFolder.path / "log.txt").ends_with("image effects or render textures.\n"));
}

}  // namespace
}  // namespace horde
