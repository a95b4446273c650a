// The two previews and the two test scenes, each in its own scene and without the game's managers.
#include "engine/scene/Scene.h"
#include "framework/app/GameData.h"
#include "support/EngineFixture.h"
#include "tools/curtain/BulletEditor.h"
#include "tools/curtain/CurtainPreview.h"
#include "tools/curtain/EditorBullet.h"
#include "tools/demos/Demo.h"
#include "tools/demos/Stopwatch.h"
#include "tools/demos/Test3.h"
#include "tools/formation/Test.h"
#include "tools/formation/Test2.h"

namespace horde {
namespace {

class ToolScene : public EngineFixture {
protected:
    Node& Named(std::string_view name) { return Require(engine.GetScene().FindNamed(name), name); }
    // The live children of "root", under which the tools put what they show. The list changes as
    // frames run, so the tests ask for it again after a step.
    const std::vector<Node*>& Shown() { return Named("root").Children(); }

    /// The messages in the game's log since the last call.
    std::vector<std::string> TakeLog() const {
        const Path file = dataFolder.path / "log.txt";
        const std::string text = ReadTextIfExists(file).value_or("");
        // Removing the file is what makes the next call return new messages only. An absent file
        // counts as an empty log.
        std::filesystem::remove(file);
        std::vector<std::string> messages;
        for (const std::string_view line : Split(text, "\n")) {
            if (!line.empty()) messages.emplace_back(Split(line, " : ").back());
        }
        return messages;
    }

    static void ExpectAt(Vector3 actual, Vector2 expected) {
        // Takes in z as well, so a node off the plane z = 0 fails too.
        EXPECT_LT(Length(actual - Vector3(expected, 0)), 0.01f) << actual.x << ", " << actual.y;
    }
};

class CurtainScene : public ToolScene {
protected:
    void Open(std::string_view id) {
        // The id is chosen before the scene is loaded, and the frame after that starts the
        // curtain.
        CurtainPreview::Choose(id);
        engine.GetScene().Load("CurtainPreview");
        Step();
    }
    BulletEditor& Editor() { return Named("Preview").GetComponent<BulletEditor>(); }

    /// Two lines, to the right and to the left, whose bullets move at 4.
    static Barrage Pair(BulletType type, float lifeTime, float duration) {
        return {.duration = duration,
                .Shoot = {.round = 1, .lineNum = 2, .range = 180},
                .Bullet = {.count = 1, .speed = 4, .lifeTime = lifeTime, .type = type, .maxLen = 5}};
    }
};

TEST_F(CurtainScene, PlaysEveryShippedCurtainAndRefusesOtherIds) {
    for (const auto& [id, curtain] : ParseBarrages(ReadText(engine.folders.content / "text/Barrage.txt"))) {
        Open(std::to_string(id));
        Step(2);
        EXPECT_FALSE(Shown().empty()) << id;
        // The curtain's own duration and a second more is the limit, so an emitter that does not
        // end fails here.
        EXPECT_TRUE(RunUntil([&] { return Editor().Emitter()->IsEnd(); }, curtain.duration + 1)) << id;
    }
    for (const char* id : {"-7", "", "1x"}) EXPECT_THROW(CurtainPreview::Choose(id), Error) << id;
}

TEST_F(CurtainScene, BulletsFlyByTheWallClockAndFreezeWhenTheEmitterEnds) {
    Open("1");
    Editor().Play(Pair(BulletType::Normal, 6, 1));
    frameSeconds = 0.25f;  // far above the engine's cap on a frame
    Step();
    ASSERT_EQ(Shown().size(), 2u);
    // One frame of 0.25 s at speed 4 moves a bullet by 4 * 0.25 = 1. A frame cut to the engine's
    // cap would leave it short of that.
    ExpectAt(Shown()[0]->Position(), {1, 0});

    Click(Named("pause"));
    const Vector2 paused(Shown()[1]->Position());
    RunFor(10);
    ExpectAt(Shown()[1]->Position(), paused);
    Editor().Resume();
    Step();
    // Just one frame's way further to the left. The 10 s spent in the pause are not made up.
    ExpectAt(Shown()[1]->Position(), paused - Vector2(1, 0));

    RunFor(10);
    // The emitter lasts 1 s, so the bullets stop after 4 * 1 = 4, although their life time of 6 s
    // would carry them on.
    ExpectAt(Shown()[1]->Position(), {-4, 0});
    const Handle<Node> frozen = Shown()[1];
    Click(Named("replay"));
    // The handle turns false once its node is destroyed, so the replay has removed the old
    // bullets. It plays the chosen curtain 1, not the one given to Play().
    EXPECT_FALSE(frozen);
    EXPECT_EQ(Editor().Emitter()->Data().ID, 1);
}

TEST_F(CurtainScene, BulletsAndRaysRemoveThemselvesAtTheirLifeTime) {
    Open("1");
    frameSeconds = 0.375f;  // so that a ray is destroyed before it comes to its last clip
    for (const BulletType type : {BulletType::Normal, BulletType::Ray}) {
        // The emitter runs for 5 s, so its end cannot be what removes them. After one frame 0.375
        // s have passed; after three it is 1.125 s, beyond the life time of 1 s.
        Editor().Play(Pair(type, 1, 5));
        Step();
        EXPECT_EQ(Shown().size(), 2u);
        Step(2);
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(CurtainScene, RaysSwingToMakeRoomForANewLineWithoutAnEventManager) {
    Open("1");
    Barrage curtain = Pair(BulletType::Ray, 9, 9);
    // Raises the line count from 2 to 3 over 1.5 s. Three lines over 180 degrees stand at 0, 90
    // and 180, so the second ray has to swing from the left to straight up. The 5 s run outlasts
    // the swing, and the rays live for 9 s.
    curtain.Events = {{.property = EventProperty::LineCount, .para = 1, .duration = 1.5f}};
    Editor().Play(curtain);
    RunFor(5);
    ASSERT_EQ(Shown().size(), 3u);
    ExpectAt({Shown()[0]->GetComponent<EditorRay>().Direction(), 0}, {1, 0});
    ExpectAt({Shown()[1]->GetComponent<EditorRay>().Direction(), 0}, {0, 1});
}

class FormationScene : public ToolScene {
protected:
    /// The preview starts at the next frame.
    horde::Test& Open() {
        engine.GetScene().Load("FormationPreview");
        // The name is qualified because inside a fixture a plain Test means the class of
        // GoogleTest.
        return Named("Preview").GetComponent<horde::Test>();
    }
    const Polyline& Outline() { return Named("outline").GetComponent<Polyline>(); }
};

TEST_F(FormationScene, MarkersComeOneByOneAroundThePlayerAndAtMostTenInABatch) {
    horde::Test& preview = Open();
    Named("player").SetPosition({1, 2, 0});
    preview.groupType = EnemyForm::Rectangle;
    preview.groupSize = {4, 4};
    preview.limitArea = {6, 8};
    preview.createPos = {2};
    preview.groupNum = 1;
    preview.oneNumMin = 16;
    preview.oneIntervalTime = 0.1f;
    preview.startTime = 1;
    RunFor(0.9f);
    EXPECT_EQ(horde::Test::Instance(), &preview);
    // The start time is 1 s. Nothing may show at 0.9 s, and at 1.05 s the first marker is there
    // while the second is due 0.1 s after it.
    EXPECT_TRUE(Shown().empty());
    RunFor(0.15f);
    ASSERT_EQ(Shown().size(), 1u);
    ExpectAt(Shown()[0]->Position(), {-0.5f, 4.5f});
    RunFor(10);
    // The batch asks for 16, and the preview stops at 10.
    EXPECT_EQ(Shown().size(), 10u);

    EXPECT_TRUE(Outline().worldSpace && Outline().loop);
    // Half of 6 by 8 to the left and up from the origin gives (-3, 4). The player at (1, 2) does
    // not shift the limit area.
    ExpectAt(Outline().points.at(0), {-3, 4});
    engine.GetScene().Unload();
    // The flag outlives the scene that set it.
    EXPECT_TRUE(GameData::IsRushEditor);
}

TEST_F(FormationScene, TheLimitAreaPicksTheOutlineAndAnEmptyGroupShowsNoMarker) {
    // Each case gives the limit area, the number of batches, the points of the outline and the
    // markers. One value draws 36 points, two draw the 4 corners, three draw nothing. With 0
    // batches the outline still appears, but no marker.
    const std::tuple<std::vector<float>, int, size_t, size_t> cases[] = {
        {{5}, 1, 36, 10}, {{1, 2, 3}, 1, 0, 10}, {{4, 4}, 0, 4, 0}};
    for (const auto& [limitArea, batches, points, markers] : cases) {
        horde::Test& preview = Open();
        preview.groupType = EnemyForm::Random;
        preview.groupSize = {50};
        preview.createPos = {-1};
        preview.limitArea = limitArea;
        preview.groupNum = batches;
        RunFor(5);
        EXPECT_EQ(Outline().points.size(), points);
        EXPECT_EQ(Shown().size(), markers);
        // The group size of 50 reaches far beyond this bound, so the markers must have been held
        // inside it. The last 0.001 is for rounding.
        for (const Node* marker : Shown()) EXPECT_LE(std::abs(marker->Position().x), 6.601f);
    }
}

TEST_F(FormationScene, APieOpensUpwardAndARunFollowsItsNode) {
    Open();
    Node& node = Named("outline");
    Test2& drawer = node.GetComponent<Test2>();
    node.SetLocalEuler({0, 0, 90});
    ExpectAt({drawer.DrawPie(2, 180 * degreesToRadians), 0}, {-2, 0});
    ASSERT_EQ(Outline().points.size(), 22u);
    ExpectAt(Outline().points[1], {2, 0});
    // Index 11 is ten steps of 9 degrees past index 1, so (2, 0) has turned by 90 degrees to (0,
    // 2). The stored points do not contain the turn given to the node.
    ExpectAt(Outline().points[11], {0, 2});

    // Ends the pie: the line becomes an open one in world space and starts empty, so two steps
    // leave exactly two points.
    drawer.PrepareRun();
    drawer.Step({1, 1});
    drawer.Step({3, 4});
    EXPECT_TRUE(Outline().worldSpace && !Outline().loop);
    EXPECT_EQ(Outline().points.size(), 2u);
    ExpectAt(node.Position(), {3, 4});
}

class DemoScene : public ToolScene {
protected:
    DemoScene() { engine.GetScene().Load("Demo"); }
    Demo& TheDemo() { return Named("Demo").GetComponent<Demo>(); }
};

TEST_F(DemoScene, BShowsTheObjectsUnlessAGoesDownInTheSameFrame) {
    // Queued so that A goes down in the very frame in which the next line presses B. A is not
    // released afterwards, yet the later B works, so only A going down in that same frame holds it
    // back.
    ports.input.pending.push_back([](Input& input) { input.SetKey(Key::A, true); });
    SetKey(Key::B, true);
    SetKey(Key::B, false);
    EXPECT_FALSE(TheDemo().list.at(0)->ActiveSelf());
    SetKey(Key::B, true);
    for (const Handle<Node>& node : TheDemo().list) EXPECT_TRUE(node->ActiveSelf());
    // One message for two presses of B: the press that was held back logs nothing.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"激活"});
}

TEST_F(DemoScene, PrintsEachOrderingOnceAndASecondCallCountsTheLettersTwice) {
    TheDemo().Test();
    const std::vector<std::string> orderings = TakeLog();
    std::vector<std::string> expected;
    // Starts in sorted order, from which next_permutation goes through each distinct ordering
    // once. The two equal letters make that 5! / 2! = 60 instead of 120.
    std::string letters = "aabcd";
    do expected.push_back(letters);
    while (std::ranges::next_permutation(letters).found);
    EXPECT_EQ(orderings, expected);

    TheDemo().Test();
    // The counts of the first call are still there, so the letters are now aaaabbccdd, and the
    // first ordering of five is "aaaab".
    EXPECT_EQ(TakeLog().at(0), "aaaab");
}

TEST_F(DemoScene, TheLoadingTimerStopsTheWatchAndLogsIt) {
    const auto watch = std::make_shared<Stopwatch>();
    TheDemo().StartRoutine(Demo::Load(watch));
    RunFor(1);
    EXPECT_GT(watch->ElapsedMilliseconds(), 0);
    // The watch is read again after the message was written. The numbers agree only if the routine
    // stopped it before logging.
    EXPECT_EQ(TakeLog(), std::vector{fmt::format("耗时{}", watch->ElapsedMilliseconds())});
}

TEST_F(ToolScene, TheAnimatorButtonsShowItRunningBackwardAndRestartIt) {
    engine.GetScene().Load("Test3");
    Step();
    Click(Named("button1"));
    EXPECT_EQ(engine.GetScene().FindNamed("animator"), nullptr);
    Click(Named("button2"));
    const Animator& animator = Named("animator").GetComponent<Animator>();
    RunFor(2);
    // The two readings fit a clip that starts at 1 and runs back by 0.1 a second: 1 - 2 * 0.1 =
    // 0.8 here, and 1 - 0.1 = 0.9 one second after the restart. Without the restart it would have
    // gone on down to 0.7.
    EXPECT_NEAR(animator.Time(), 0.8f, 0.01f);
    Click(Named("button3"));
    RunFor(1);
    EXPECT_NEAR(animator.Time(), 0.9f, 0.01f);
}

}  // namespace
}  // namespace horde
