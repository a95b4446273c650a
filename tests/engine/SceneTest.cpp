/*
 * Runs nodes, components, routines, templates, cameras, sound sources and buttons through whole
 * frames and checks what they did and in which order. A test builds its nodes by hand or from JSON
 * text, attaches callbacks that write to a local trace or counter, advances with Step or RunFor,
 * and compares the record. HookProbe makes such callbacks out of a component's hooks, and
 * EveryFrame is the routine that does the same once a frame. Two of the tests leave the engine
 * aside and check file replacement, one of them with a second process.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

using Trace = std::vector<std::string>;

/// Reports its hooks to whoever listens.
class HookProbe final : public Component {
public:
    // Does nothing by default, so a probe may go through its hooks before a test listens, or
    // without one that listens.
    std::function<void(const char*)> report = [](const char*) {};
    // Kept apart from report, so that traces of the other hooks hold no entry for disabling.
    Callback onDisable = [] {};
    Node* target = nullptr;
    // Lets a template set target by the name of a node, next to the fields of Component. A name
    // that matches no node fails the template.
    HORDE_MORE_FIELDS(Component, target)

private:
    void OnStart() override { report("start"); }
    void OnUpdate() override { report("update"); }
    void OnLateUpdate() override { report("late"); }
    void OnDisable() override { onDisable(); }
    void OnDestroy() override { report("destroy"); }
};
HORDE_COMPONENT(HookProbe);

// Has no end of its own: it runs until its owner ends or its routines are stopped. It waits before
// it acts, so starting it does not call the action, and the first call comes with the next frame.
Task EveryFrame(Callback action) {
    for (;;) {
        co_await NextFrame();
        action();
    }
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

using SceneTest = EngineFixture;

TEST_F(SceneTest, AFrameRunsInItsFixedOrder) {
    Trace trace;
    Node& node = InstantiateText("probe", R"({"components": {"HookProbe": {}, "Animator":
        {"defaultClip": "a", "clips": {"a": {"length": 1, "events": {"animator": 0}}}}}})");
    auto& probe = node.GetComponent<HookProbe>();
    probe.report = [&](const char* hook) { trace.emplace_back(hook); };
    node.GetComponent<Animator>().onEvent.Add([&](std::string_view name) { trace.emplace_back(name); });
    Tween::Delay(node, 0).OnComplete([&] { trace.emplace_back("tween"); });
    probe.StartRoutine(EveryFrame([&] { trace.emplace_back("routine"); }));
    engine.onHostCallback.Add([&](const HostCallback& callback) { trace.push_back(callback.method); });
    ports.host.callbacks.push_back({"host"});
    // Destroy just marks the node. It still gets a full frame with all its hooks and is gone at
    // the end of it, so the second step adds nothing to the trace.
    node.Destroy();
    EXPECT_TRUE(trace.empty());

    Step(2);
    EXPECT_EQ(trace, (Trace{"host", "start", "update", "routine", "tween", "animator", "late", "destroy"}));
    EXPECT_EQ(engine.GetScene().NodeCount(), 0u);
}

TEST_F(SceneTest, ALongFrameIsCappedButTheRealClockIsNot) {
    EXPECT_EQ(Clock::FrameCount(), 0);
    EXPECT_GT(Clock::RealTime(), 0);
    frameSeconds = 2;
    Clock::SetTimeScale(0.5f);
    Step();
    EXPECT_EQ(Clock::FrameCount(), 1);
    // The frame of 2 s counts as 0.05 s, and the time scale of 0.5 halves that. The real clock
    // below moves by the full 2 s.
    EXPECT_FLOAT_EQ(Clock::DeltaTime(), 0.025f);
    EXPECT_NEAR(Clock::RealTime(), 2, 0.01f);
}

TEST_F(SceneTest, NothingFiresAfterItsOwnerHasEnded) {
    // Runs the same checks for both ways to end an owner. EndActivities leaves the nodes in place
    // and DestroyNow removes them, which is why the handle is still good after the first and empty
    // after the second.
    for (const auto end : {&Node::EndActivities, &Node::DestroyNow}) {
        Node& owner = Node::Create("owner");
        // The work hangs on a child, so the end of the owner has to reach down the tree to stop
        // it.
        auto& part = Node::Create("part", &owner).Add<HookProbe>();
        Signal<> signal;
        int fired = 0;
        int cleanUps = 0;
        Tween::Delay(part.GetNode(), 0).OnComplete([&] { ++fired; });
        part.StartRoutine(EveryFrame([&] { ++fired; }));
        signal.Add([&] { ++fired; }, part.Activity());
        part.ActivityLifetime().AtEnd([&] { ++cleanUps; });
        const Handle<HookProbe> handle = &part;

        (owner.*end)();
        // Raised by hand, since the signal itself lives on; it is the listener that has to be
        // gone.
        signal.Raise();
        Step(2);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(cleanUps, 1);
        EXPECT_EQ(static_cast<bool>(handle), end == &Node::EndActivities);
    }
}

TEST_F(SceneTest, HidingReachesEveryChildThoughOneLeavesInItsHook) {
    Node& parent = Node::Create("parent");
    Node& leaver = Node::Create("leaver", &parent);
    const Node& next = Node::Create("next", &parent);
    // The hook takes a child out of the parent while SetActive is still going through the
    // children. The next sibling must not be skipped for it.
    leaver.Add<HookProbe>().onDisable = [&leaver] { leaver.DestroyNow(); };
    parent.SetActive(false);
    EXPECT_FALSE(next.ActiveInHierarchy());
}

TEST_F(SceneTest, AClipMayHideItsOwnNode) {
    Node& node = InstantiateText("blink", R"({"components": {"Animator":
        {"clips": {"vanish": {"length": 0.2, "tracks": {".active": [1, 0]}}}}}})");
    auto& animator = node.GetComponent<Animator>();
    // The track has no node name before its dot, so it means the animator's own node. When it
    // reaches 0, the animator is disabled in the middle of its own posing and has to let go of the
    // clip.
    animator.Play("vanish");
    RunFor(0.3f);
    EXPECT_EQ(animator.CurrentClip(), nullptr);
}

TEST_F(SceneTest, AFileThatCannotBeReplacedOrReachedIsAnError) {
    const Path folder = dataFolder.path / "folder", loop = dataFolder.path / "loop";
    std::filesystem::create_directory(folder);
    // A link to itself exists but cannot be followed. Reading it is an error, unlike the plain
    // absence below, which gives nullopt.
    std::filesystem::create_symlink(loop, loop);
    EXPECT_THROW(ReplaceFile(folder, "text"), Error);
    EXPECT_THROW(ReadTextIfExists(loop), Error);
    EXPECT_EQ(ReadTextIfExists(folder / "none"), std::nullopt);
}

TEST_F(SceneTest, TwoProcessesThatReplaceOneFileNeverFailEachOther) {
    constexpr int replacements = 300;
    const Path file = dataFolder.path / "save.json";
    const auto replaceAll = [&](char mark) {
        int failures = 0;
        for (int i = 0; i < replacements; ++i) {
            try {
                ReplaceFile(file, std::string(64, mark));
            } catch (const Error&) {
                ++failures;
            }
        }
        return failures;
    };
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    // The child has to leave by _exit: returning would run the rest of the tests and the clean-up
    // of the fixture a second time, on the same folder. Its result travels in the exit status, 0
    // for no failure.
    if (other == 0) _exit(replaceAll('b') == 0 ? 0 : 1);
    EXPECT_EQ(replaceAll('a'), 0);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Either process may have come last, but the file must be whole: 64 equal letters, not a mix
    // of the two and not a shorter piece.
    const std::string last = ReadBytes(file);
    EXPECT_TRUE(last == std::string(64, 'a') || last == std::string(64, 'b'));

    // One that a killed process left is found below the folder, and nothing else is taken with it.
    const Path left = dataFolder.path / "Metadata" / "game.dat.4242.tmp";
    std::filesystem::create_directories(left.parent_path());
    AppendToFile(left, "half");
    RemoveLeftTemporaryFiles(dataFolder.path);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_EQ(ReadBytes(file), last);
}

TEST_F(SceneTest, AnExceptionInOneHookStopsNoOther) {
    Node::Create("faulty").Add<HookProbe>().report = [](std::string_view hook) {
        if (hook == "update") Fail("boom");
    };
    int hooks = 0;
    Node::Create("sound").Add<HookProbe>().report = [&](const char*) { ++hooks; };
    Step();
    // Start, update and late of the second probe, though the first one threw in its update of the
    // same frame.
    EXPECT_EQ(hooks, 3);
    EXPECT_EQ(TakeProblems(), Trace{"boom in OnUpdate of HookProbe on faulty"});
    // Destroys the probes while the local counter still exists. The second probe reports its
    // OnDestroy too, and the scene belongs to the fixture, which outlives this function.
    engine.GetScene().Unload();
}

Task FailAfter(float seconds) {
    co_await Seconds(seconds);
    Fail("inner");
}

Task CatchAndStop(Component* self, Trace* trace) {
    try {
        // The error is thrown in the inner routine, frames after the call, and comes out of this
        // co_await as if it were an ordinary call.
        co_await FailAfter(0.1f);
    } catch (const Error& failure) {
        trace->emplace_back(failure.what());
    }
    // From here on self dangles, so what follows uses just trace. The routine runs on to its next
    // wait and is not resumed after that, which is why "resumed" must not show up.
    self->GetNode().DestroyNow();
    trace->emplace_back("ran on");
    co_await NextFrame();
    trace->emplace_back("resumed");
}

TEST_F(SceneTest, ARoutineWaitsInScaledTimeAndMayDestroyItsOwner) {
    Trace trace;
    auto& probe = Node::Create("owner").Add<HookProbe>();
    const RoutineHandle routine = probe.StartRoutine(CatchAndStop(&probe, &trace));
    // Scaled time stands, so the wait of 0.1 s is not over after a whole second of frames.
    Clock::SetTimeScale(0);
    RunFor(1);
    EXPECT_TRUE(routine.IsRunning());
    Clock::SetTimeScale(1);
    RunFor(1);
    EXPECT_EQ(trace, (Trace{"inner", "ran on"}));
    EXPECT_FALSE(routine.IsRunning());
}

const Seconds halfASecond(0.5f);  // one wait for all who wait so long
const RealSeconds halfARealSecond(0.5f);

// The name is taken by value. The routine goes on long after the call, when a reference to the
// caller's temporary string would dangle.
Task WaitHalfASecond(Trace* trace, std::string name, bool real) {
    trace->push_back(name + " begins");
    if (real) {
        co_await halfARealSecond;
    } else {
        co_await halfASecond;
    }
    trace->push_back(fmt::format("{} ends in frame {}", name, Clock::FrameCount()));
}

Task CountFrames(Trace* trace, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace->push_back(fmt::format("inner ends in frame {}", Clock::FrameCount()));
}

Task AwaitInner(Trace* trace) {
    co_await CountFrames(trace, 2);
    trace->push_back(fmt::format("outer goes on in frame {}", Clock::FrameCount()));
    co_await NextFrame();
    trace->push_back(fmt::format("outer ends in frame {}", Clock::FrameCount()));
}

TEST_F(SceneTest, RoutinesRunAtOnceToTheirFirstWaitAndShareWaitObjects) {
    frameSeconds = 1.0f / 32;
    Trace trace;
    auto& probe = Node::Create("owner").Add<HookProbe>();
    Clock::SetTimeScale(0);
    Step();
    probe.StartRoutine(WaitHalfASecond(&trace, "scaled", false));
    probe.StartRoutine(WaitHalfASecond(&trace, "real", true));
    EXPECT_EQ(trace, (Trace{"scaled begins", "real begins"}));
    // A second passes in 32 frames, from frame 2 to 33. Only the real wait ends in it; the scaled
    // one has not even begun to count.
    RunFor(1);
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_TRUE(trace.back().starts_with("real ends")) << trace.back();

    trace.clear();
    Clock::SetTimeScale(1);
    Step();  // frame 34, the first to count
    probe.StartRoutine(WaitHalfASecond(&trace, "later", false));
    probe.StartRoutine(AwaitInner(&trace));
    // Up to frame 49. The first scaled wait counts its 16 frames from 34 and ends in 49, while the
    // later one, started after frame 34, counts from 35 and ends in 50. Both await the same
    // object, so the time that has gone by must belong to the waiting routine. An outer routine
    // goes on in the frame in which its inner one ends, without losing one.
    Step(15);
    EXPECT_EQ(trace, (Trace{"later begins", "inner ends in frame 36", "outer goes on in frame 36",
                            "outer ends in frame 37", "scaled ends in frame 49"}));
    Step();
    EXPECT_EQ(trace.back(), "later ends in frame 50");
}

TEST_F(SceneTest, StoppingTheRoutinesOfOneComponentLeavesOthersRunning) {
    auto& first = Node::Create("first").Add<HookProbe>();
    auto& second = Node::Create("second").Add<HookProbe>();
    int firstRuns = 0;
    int secondRuns = 0;
    const RoutineHandle stopped = first.StartRoutine(EveryFrame([&] { ++firstRuns; }));
    first.StartRoutine(EveryFrame([&] { ++firstRuns; }));
    const RoutineHandle kept = second.StartRoutine(EveryFrame([&] { ++secondRuns; }));
    Step(2);
    first.StopAllRoutines();
    Step(2);
    // Two routines ran for two frames before the stop. The second component has one routine, which
    // ran for four.
    EXPECT_EQ(firstRuns, 4);
    EXPECT_EQ(secondRuns, 4);
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_TRUE(kept.IsRunning());

    first.StartRoutine(EveryFrame([&] { ++firstRuns; }));  // one started afterwards runs
    Step();
    EXPECT_EQ(firstRuns, 5);
}

TEST_F(SceneTest, ASourceThatDoesNotLoopRunsOutInRealTime) {
    frameSeconds = 1.0f / 32;
    const AudioClip beep{"beep", 0.5f};
    Node& speaker = Node::Create("speaker");
    auto& once = speaker.Add<AudioSource>();
    auto& hum = speaker.Add<AudioSource>();
    once.clip = hum.clip = &beep;
    hum.loop = true;
    EXPECT_FALSE(once.IsPlaying());  // nothing plays by itself
    Clock::SetTimeScale(0);
    once.Play();
    hum.Play();
    RunFor(0.25f);
    once.Pause();
    // The second spent in pause does not use up the clip. Of its 0.5 s, 0.25 are played by now,
    // 0.375 at the next check, and the end falls before the last one.
    RunFor(1);
    EXPECT_FALSE(once.IsPlaying());
    once.UnPause();
    RunFor(0.125f);
    EXPECT_TRUE(once.IsPlaying());
    RunFor(0.25f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(hum.IsPlaying());
}

TEST_F(SceneTest, AChildFollowsATiltedMirroredParent) {
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &parent);
    child.SetLocalPosition({1, 1, 0});
    ExpectNear(child.Position(), {1, 1, 0});

    parent.SetPosition({10, 20, 0});
    parent.SetLocalScale({-2, 2, 1});
    parent.SetLocalEuler({-45, 0, 90});
    // Mirrored to (-2, 2), turned about z to (-2, -2), and only then tilted.
    const Vector3 world(8, 20 - std::sqrt(2.0f), std::sqrt(2.0f));
    // The tilt of -45 degrees about x turns (-2, -2, 0) into (-2, -1.414, 1.414), and the position
    // of (10, 20, 0) is added last.
    ExpectNear(child.Position(), world);
    ExpectNear(parent.InverseTransformPoint(world), {1, 1, 0});

    // Without a parent, local and world values are the same, so the child has to take over
    // position, rotation and the mirrored scale to stay where it was.
    child.SetParent(nullptr, Node::Keep::World);
    ExpectNear(child.LocalPosition(), world);
    ExpectNear(child.LocalEuler(), {-45, 0, 90});
    ExpectNear(child.LocalScale(), {-2, 2, 1});
}

TEST_F(SceneTest, TheSlantedCameraForeshortensTheGround) {
    Node& node = InstantiateText("camera", R"({"position": [0, -30, -30], "rotation": [-45, 0, 0],
        "components": {"Camera": {"orthographicSize": 7}}})");
    // The camera is tilted by 45 degrees, so a distance along the ground's y looks shorter by the
    // root of 2. 7 times that root appears as 7, which is the orthographicSize and therefore the
    // upper edge, 1 in the viewport.
    const Vector3 top = node.GetComponent<Camera>().WorldToViewport({0, 7 * std::sqrt(2.0f), 0});
    EXPECT_NEAR(top.x, 0.5f, 1e-4f);
    EXPECT_NEAR(top.y, 1, 1e-4f);
}

TEST_F(SceneTest, AFaultyTemplateNamesItsFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": })", "Bad: parse error at line 1, column 14"},
        {R"({"children": {"a": {"components": {"Nope": {}}}}})",
         R"(Bad: children.a.components.Nope: unknown component "Nope")"},
        {R"({"components": {"HookProbe": {"target": "gone"}}})", R"(Bad: components.HookProbe.target: no node "gone")"},
        {R"({"components": {"HookProbe": {"tagret": ""}}})", "Bad: components.HookProbe.tagret: no such field"},
        {R"({"children": {"a": {"scale": "big"}}})",
         "Bad: children.a.scale: expected a number or an array of 2 to 3 numbers"},
        {R"({"extends": "Nothing"})", R"(Bad: no template "Nothing")"},
    };
    // Compares the start of the message, so a parser may add its own details behind the place.
    for (const auto& [text, message] : cases) {
        try {
            InstantiateText("Bad", text);
            ADD_FAILURE() << text;
        } catch (const Error& failure) {
            EXPECT_TRUE(std::string_view(failure.what()).starts_with(message)) << failure.what();
        }
    }
    // A template that fails half way leaves none of its nodes behind, even where the fault sits in
    // a child.
    EXPECT_EQ(engine.GetScene().NodeCount(), 0u);
}

TEST_F(SceneTest, ACloneRefersToItsOwnParts) {
    Node& list = InstantiateText("list", R"({"children": {"row": {"active": false,
        "components": {"HookProbe": {"target": "label"}}, "children": {"label": {}}}}})");
    Node& copy = Clone(list.Get("row"), &list);
    // The reference points into the copied row, not to the label of the original. The copy is
    // active as well, although the row it came from is not.
    EXPECT_EQ(copy.GetComponent<HookProbe>().target, &copy.Get("label"));
    EXPECT_TRUE(copy.ActiveInHierarchy());
}

TEST_F(SceneTest, AClickReachesTheFrontMostElementOnly) {
    Node& canvas = InstantiateText("canvas", R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": {
        "front": {"components": {"RectTransform": {"anchorMin": 1, "anchorMax": 1, "pivot": 1, "size": 100},
                                 "Canvas": {"sortingOrder": 1}, "Image": {"raycastTarget": true}, "Button": {}}},
        "back": {"components": {"RectTransform": {"anchorMin": 0, "anchorMax": 1},
                                "Image": {"raycastTarget": true}, "Button": {}}}}})");
    Trace clicks;
    for (Node* node : canvas.Children()) {
        node->GetComponent<Button>().onClick.Add([&clicks, node] { clicks.push_back(node->Name()); });
    }
    // Set before the step, because the layout that turns it into rectangles runs there. The front
    // element of 100 units becomes 50 pixels wide and sits in the corner at (375, 800).
    engine.GetInput().screenSize = {375, 800};  // half the scale, and taller than the reference
    Step();
    EXPECT_EQ(canvas.Get("front").GetComponent<RectTransform>().WorldRect(), (Rect{{325, 750}, {375, 800}}));

    ClickAt({350, 775});
    // 320 lies left of the front element, which begins at 325, so this click falls through to the
    // one that fills the canvas.
    ClickAt({320, 775});
    // Pressed on one element and released over the other: a click for neither of them.
    PressAt({350, 775});
    ReleaseAt({10, 10});
    EXPECT_EQ(clicks, (Trace{"front", "back"}));
}

}  // namespace
}  // namespace horde
