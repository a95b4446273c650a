/*
 * Advances an engine frame by frame and compares tweens, sequences and animator clips with values
 * worked out by hand. A test starts its motion on a node, lets time pass with Step or RunFor, and
 * then reads the node's transform and the counters or traces that its callbacks filled. Starting a
 * tween runs no callback; completions come from later frames or from an explicit CompleteAll.
 * Expected values therefore depend on the exact number of frames that went by.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Template.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

class MotionTest : public EngineFixture {
protected:
    // A quarter of a second is exactly 8 frames and sums of frame times carry no rounding error,
    // so a tween ends in the very frame that a test counts to.
    MotionTest() { frameSeconds = 1.0f / 32; }  // exact in binary

    Node& node = Node::Create("node");
};

TEST_F(MotionTest, ATweenEasesOutAndEndsOnItsValue) {
    int completions = 0;
    Tween::Scale(node, 5, 0.5f).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    // Half the time with the default out-quad ease is 1 - 0.5 * 0.5 = 0.75 of the way, so the
    // scale is 1 + 4 * 0.75 = 4.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 4);
    RunFor(1);
    EXPECT_EQ(node.LocalScale(), Vector3(5));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.GetTweens().Count(), 0u);
}

using Trace = std::vector<std::string>;

TEST_F(MotionTest, ATweenTakesItsFullTimeThoughItHasNothingToMove) {
    Trace done;
    // Makes callbacks that keep the text pointer by value but the trace by reference, so the trace
    // has to outlive the tweens.
    const auto note = [&done](const char* what) { return [&done, what] { done.emplace_back(what); }; };
    Tween::Scale(node, 1, 0.5f).OnComplete(note("scale"));
    Tween::ScaleZ(node, 1, 0.25f).OnComplete(note("z"));
    Tween::Delay(node, 0).OnComplete(note("instant"));
    EXPECT_TRUE(done.empty());  // not even the one of no length completes inside the call
    Step();
    EXPECT_EQ(done, Trace{"instant"});
    // With the step before it this makes 7 frames, one short of the 8 that 0.25 s takes. The
    // longer tween likewise ends in frame 16, not in 15.
    Step(6);
    EXPECT_EQ(done, Trace{"instant"});
    Step();
    EXPECT_EQ(done, (Trace{"instant", "z"}));
    Step(7);
    EXPECT_EQ(done.size(), 2u);
    Step();
    EXPECT_EQ(done, (Trace{"instant", "z", "scale"}));
}

TEST_F(MotionTest, KillingStopsWhereItIsAndSparesTheChildren) {
    Node& child = Node::Create("child", &node);
    int completions = 0;
    const Tween move = Tween::MoveY(node, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    const Tween grow = Tween::Scale(node, 2, 1).OnComplete([&] { ++completions; });
    const Tween childs = Tween::Scale(child, 3, 1).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    move.Kill();
    RunFor(0.25f);
    // Killed at a quarter of a linear move from 0 to 4, the node stays at 1 instead of going back
    // or jumping to the end.
    EXPECT_EQ(node.Position().y, 1);

    const Vector3 grown = node.LocalScale();
    Tween::KillAll(node);
    Tween::CompleteAll(node);  // nothing of its own is left to complete
    RunFor(0.25f);
    EXPECT_FALSE(grow.IsRunning());
    EXPECT_EQ(node.LocalScale(), grown);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(childs.IsRunning());
    RunFor(0.25f);
    EXPECT_EQ(child.LocalScale(), Vector3(3));
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, ATurnGoesTheLongWayAndLoopsRestartOrSwing) {
    node.SetLocalEuler({0, 0, 10});
    // The turn is added to the angle as a plain number. Taken as a rotation, -359 degrees would be
    // the same as 1 degree forward.
    Tween::TurnBy(node, -359, 1).SetEase(Ease::Linear);
    Node& restarting = Node::Create("restarting");
    Node& swinging = Node::Create("swinging");
    Node& twice = Node::Create("twice");
    Tween::Scale(restarting, 2, 0.25f).SetEase(Ease::Linear).SetLoops(Tween::forever);
    Tween::Scale(swinging, 2, 0.25f).SetEase(Ease::Linear).SetLoops(Tween::forever, LoopStyle::Yoyo);
    int completions = 0;
    Tween::Scale(twice, 3, 0.25f).SetLoops(2, LoopStyle::Yoyo).OnComplete([&] { ++completions; });

    RunFor(0.3125f);
    EXPECT_FLOAT_EQ(node.LocalEuler().z, 10 - 359 * 0.3125f);
    // At 0.3125 s one loop of 0.25 s is over and the next is a quarter done. Restart is at 1 +
    // 0.25, while Yoyo is on its way back at 2 - 0.25. After another 0.25 s Yoyo goes forward
    // again and both are at 1.25.
    EXPECT_FLOAT_EQ(restarting.LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(swinging.LocalScale().x, 1.75f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(restarting.LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(swinging.LocalScale().x, 1.25f);
    // The second of two Yoyo loops runs backward, so the tween ends on its starting scale and
    // still completes just once.
    EXPECT_EQ(twice.LocalScale(), Vector3(1));
    EXPECT_EQ(completions, 1);

    RunFor(10);
    EXPECT_EQ(node.LocalEuler().z, -349);
    EXPECT_EQ(engine.GetTweens().Count(), 2u);  // the endless ones
}

TEST_F(MotionTest, OutBackOvershootsAsMuchAsItIsTold) {
    Tween::Scale(node, 3, 0.75f).SetEase(Ease::OutBack, 1);
    RunFor(0.375f);
    EXPECT_EQ(node.LocalScale().x, 3);  // half way, an overshoot of 1 is back at the end
    RunFor(0.125f);
    // Two thirds of the way in, with t - 1 = -1/3, the curve 1 + 2(t - 1)^3 + (t - 1)^2 gives 1 -
    // 2/27 + 3/27 = 28/27. Times the distance of 2, that is 2/27 past the end.
    EXPECT_NEAR(node.LocalScale().x, 3 + 2.0f / 27, 1e-4f);

    float farthest = 0;
    // The peak lies inside the curve, so it is searched for in 1001 samples. Without a given
    // overshoot it goes about a tenth too far.
    for (int i = 0; i <= 1000; ++i) farthest = std::max(farthest, Eased(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(farthest, 1.1f, 1e-3f);
    for (const Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InSine, Ease::OutSine, Ease::InBack, Ease::OutBack}) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f) << EnumName(ease);
    }
}

TEST_F(MotionTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Clock::SetTimeScale(0);
    const Tween scaled = Tween::Delay(node, 0.1f);
    const Tween unscaled = Tween::Delay(node, 0.1f).SetUnscaled();
    RunFor(1);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(unscaled.IsRunning());
}

TEST_F(MotionTest, ACallbackMayKillStartAndDestroy) {
    Node& other = Node::Create("other");
    Node& survivor = Node::Create("survivor");
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(Clock::FrameCount()); };
    Tween::Delay(node, 0).OnComplete([&] {
        Tween::KillAll(node);
        other.DestroyNow();
        node.DestroyNow();
        // So many tweens are started while a callback runs that their storage may well have to
        // grow under it. Those started here wait for the next frame, hence the note in frame 2.
        // The notes of node and other never come, as both were ended first.
        for (int i = 0; i < 500; ++i) Tween::Delay(survivor, 0);
        Tween::Delay(survivor, 0).OnComplete(note);
    });
    Tween::Delay(node, 0).OnComplete(note);
    Tween::Scale(other, 2, 1).OnComplete(note);
    Step(3);
    EXPECT_EQ(frames, std::vector{2});
}

TEST_F(MotionTest, CompletingAppliesTheEndAtOnceAndAStaleHandleIsHarmless) {
    bool completed = false;
    const Tween first = Tween::MoveY(node, 3, 10).OnComplete([&] { completed = true; });
    Tween::CompleteAll(node);
    EXPECT_TRUE(completed);
    EXPECT_EQ(node.Position().y, 3);

    // The frame lets go of the completed tween, so that the next one can take its place. The old
    // handle must then not reach the new tween.
    Step();
    const Tween second = Tween::Delay(node, 1);  // in the first one's place
    first.Kill();
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(MotionTest, ASequenceRestartsItsStepsAndCompletesOnce) {
    int callbacks = 0;
    int completions = 0;
    Tween::Sequence(node)
        .Append(Tween::Scale(node, 3, 0.25f).SetEase(Ease::Linear))
        .Join(Tween::MoveY(node, 1, 0.125f))
        .AppendCallback([&] { ++callbacks; })
        .Append(Tween::Scale(node, 0, 0.25f).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    RunFor(0.375f);
    // One round lasts 0.5 s. At 0.375 s the second scaling is half way from 3 to 0, which is 1.5.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f);  // the second step starts from where the first ended
    EXPECT_EQ(node.Position().y, 1);
    RunFor(0.25f);
    // At 0.625 s the second round is 0.125 s old. It scales from 1 to 3 again, so it is at 2; had
    // it begun from the 0 that the first round ended on, it would be at 1.5.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2);
    RunFor(0.875f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, PlayPosesAtOnceButItsEventsWaitForTheFrame) {
    Node& figure = InstantiateText("figure", R"({"children": {"body": {}}, "components": {"Animator": {
        "defaultClip": "idle", "clips": {
            "idle": {"length": 2, "loop": true},
            "die": {"length": 0.5, "tracks": {"body.x": [1, 0]}, "events": {"PlayDieSkill": 0}}}}}})");
    auto& animator = figure.GetComponent<Animator>();
    Trace events;
    animator.onEvent.Add([&](std::string_view name) { events.emplace_back(name); });
    RunFor(0.25f);
    animator.Play("die");
    EXPECT_EQ(animator.CurrentLength(), 0.5f);
    // The first key of the track is applied inside Play, with no frame in between. The event at
    // time 0 waits for the next step, so a caller is not called back from within its own Play.
    EXPECT_EQ(figure.Get("body").LocalPosition().x, 1);
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, Trace{"PlayDieSkill"});
    RunFor(1);
    EXPECT_EQ(events.size(), 1u);  // the clip does not loop
}

TEST_F(MotionTest, AClipPosesRelativeToTheTemplateAndRaisesEachEventOncePerLoop) {
    Node& figure = InstantiateText("figure", R"({"children": {"arm": {"position": [0, 1], "scale": 2}},
        "components": {"Animator": {"clips": {
            "wave": {"length": 1, "loop": true, "tracks": {"arm.y": [0, 1, 0]}, "events": {"top": 0.5}},
            "shrink": {"length": 0.25, "tracks": {"arm.scale": [0.5, 0]}}}}}})");
    const Node& arm = figure.Get("arm");
    auto& animator = figure.GetComponent<Animator>();
    int events = 0;
    animator.onEvent.Add([&](std::string_view) { ++events; });

    animator.Play("wave");
    animator.SetSpeed(2);
    RunFor(1.125f);
    // Speed 2 makes 1.125 s into 2.25 loops. A quarter into the loop the track gives 0.5, which is
    // added to the template's y of 1. The event at 0.5 was passed in loops one and two, but not
    // yet in the third.
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 1.5f);
    EXPECT_EQ(events, 2);

    animator.Play("shrink");
    EXPECT_EQ(animator.CurrentLength(), 0.25f);
    // The new clip does not move the arm, so its y returns to the template's 1 instead of keeping
    // what the last clip left. Scale tracks multiply: 0.5 times the template's 2 is 1.
    EXPECT_EQ(arm.LocalPosition().y, 1);
    EXPECT_EQ(arm.LocalScale().x, 1);
    RunFor(1);
    EXPECT_EQ(arm.LocalScale().x, 0);

    animator.Play("unknown");
    EXPECT_EQ(animator.CurrentLength(), 0);
    EXPECT_EQ(TakeProblems().size(), 1u);
}

}  // namespace
}  // namespace horde
