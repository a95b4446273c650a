#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Template.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

class MotionTest : public EngineFixture {
protected:
    MotionTest() { frameSeconds = 1.0f / 32; }  // exact in binary

    Node& node = Node::Create("node");
};

TEST_F(MotionTest, ATweenEasesOutAndEndsOnItsValue) {
    int completions = 0;
    Tween::Scale(node, 5, 0.5f).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 4);
    RunFor(1);
    EXPECT_EQ(node.LocalScale(), Vector3(5));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.GetTweens().Count(), 0u);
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
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f);  // the second step starts from where the first ended
    EXPECT_EQ(node.Position().y, 1);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2);
    RunFor(0.875f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(completions, 1);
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
    EXPECT_FLOAT_EQ(arm.LocalPosition().y, 1.5f);
    EXPECT_EQ(events, 2);

    animator.Play("shrink");
    EXPECT_EQ(animator.CurrentLength(), 0.25f);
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
