// The services of the start scene: server time, HTTP, the host bridge, screen fitting and audio.
#include "data/records/PlayerData.h"
#include "engine/Clock.h"
#include "engine/io/Resources.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameConfig.h"
#include "framework/app/GameApp.h"
#include "framework/app/GameData.h"
#include "framework/app/Http.h"
#include "framework/app/NetworkTime.h"
#include "framework/app/Platform.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/PayOrderData.h"
#include "support/GameFixture.h"

namespace horde {
namespace {

using ServerTimeTest = GameFixture;

TEST_F(ServerTimeTest, IsUnknownUntilAWholeNumberArrivesAndThenRunsInScaledTime) {
    ports.host.methods.erase("Login");
    // Four answers that are refused before one that is taken: trailing letters, nothing, a
    // fraction, and a number one above the largest int64_t. Blanks and a plus sign around the last
    // one do no harm.
    std::vector<std::string> bodies{"12x", "", "1000.5", "9223372036854775808", " +1000\n"};
    ports.http.server = [&](WebRequest& request) {
        // Once the list is used up the server fails, so no later request can change the time.
        if (bodies.empty()) return void(request.error = "down");
        request.body = bodies.front();
        bodies.erase(bodies.begin());
    };
    Launch();
    NetworkTime& time = NetworkTime::Instance();
    EXPECT_EQ(time.Second(), -1);
    EXPECT_EQ(time.SafeSecond(), -1);
    int calls = 0;
    // Asked for before the time is known, the callback waits for the first good answer. The same
    // call further down runs its callback at once, inside the call.
    time.Call([&] { ++calls; });
    time.StartSyncTime();
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
    EXPECT_EQ(time.MillSecond(), 1'000'000);
    time.Call([&] { ++calls; });
    EXPECT_EQ(calls, 2);

    frameSeconds = 1.0f / 32;
    RunFor(2.5f);
    Clock::SetTimeScale(0);
    RunFor(3);
    // The time advanced by 2.5 s and then stood still with the time scale at 0. Second drops the
    // half that MillSecond still shows.
    EXPECT_EQ(time.Second(), 1002);
    EXPECT_EQ(time.MillSecond(), 1'002'500);
    time.ClearTime();
    EXPECT_EQ(time.MillSecond(), -1);
    // ClearTime makes the time unknown again for Second and MillSecond, while SafeSecond goes on
    // giving the last second that was known. Before the first answer it has none and gives -1 too.
    EXPECT_EQ(time.SafeSecond(), 1002);
}

// As a script that an editor saved sends it: the mark and the line's end around the number. A fraction is no whole
// number of seconds, and the log quotes it, mark and all, so that the operator sees what the server sent.
TEST_F(ServerTimeTest, ReadsAMarkAndBlanksAroundTheNumberAndQuotesAnAnswerThatItCannotRead) {
    ports.host.methods.erase("Login");
    // The first text is written in two pieces because a hex escape takes in every hex digit that
    // follows it; the digits of the number would become part of the mark's last byte. In the
    // second text the blank ends the escape.
    std::vector<std::string> bodies{
        "\xEF\xBB\xBF"
        "1700000000.5\r\n",
        "\xEF\xBB\xBF 1700000000\r\n"};
    ports.http.server = [&](WebRequest& request) {
        request.body = bodies.front();
        // The last answer stays in the list and is repeated, so the server has something to say
        // however often it is asked.
        if (bodies.size() > 1) bodies.erase(bodies.begin());
    };
    Launch();
    NetworkTime& time = NetworkTime::Instance();
    time.StartSyncTime();
    ASSERT_TRUE(RunUntil([&] { return time.Second() != -1; }));
    EXPECT_EQ(time.Second(), 1'700'000'000);
    const std::string log = ReadText(dataFolder.path / "log.txt");
    EXPECT_NE(log.find(R"(failed: the answer "\ufeff1700000000.5\r\n" is no whole number of seconds)"),
              std::string::npos)
        << log;
}

TEST_F(ServerTimeTest, TakesSecondsPastTheYear2038) {
    ports.host.methods.erase("Login");
    std::string body;
    ports.http.server = [&](WebRequest& request) { request.body = body; };
    Launch();
    NetworkTime& time = NetworkTime::Instance();
    // The first value is one more than a signed 32-bit number holds, and in milliseconds both need
    // far more than 32 bits.
    for (const int64_t seconds : {int64_t{2'147'483'648}, int64_t{4'102'444'800}}) {
        body = fmt::format(" {}\n", seconds);
        // Forgets the time of the round before; otherwise the wait below would end at once on the
        // old value.
        time.ClearTime();
        time.StartSyncTime();
        ASSERT_TRUE(RunUntil([&] { return time.Second() != -1; })) << body;
        EXPECT_EQ(time.Second(), seconds);
        EXPECT_EQ(time.MillSecond() / 1000, seconds);
    }
}

TEST_F(ServerTimeTest, IsFetchedAgainAfterTheBackgroundEvenWhileTheGameIsPaused) {
    Boot();
    NetworkTime& time = NetworkTime::Instance();
    Clock::SetTimeScale(0);
    engine.Suspend(true);
    // Going to the background makes the time unknown, since the clock may move by any amount in
    // the meantime.
    EXPECT_EQ(time.Second(), -1);

    // Swaps in a server that is down and keeps the working one, to be put back once the failure
    // has been seen.
    const auto server = std::exchange(ports.http.server, [](WebRequest& request) { request.error = "down"; });
    ports.clock.now += 100;
    engine.Suspend(false);
    RunFor(0.3f);
    // The sign is shown while the time is being fetched. The retry comes although the time scale
    // is 0, and hides it again when it succeeds.
    EXPECT_TRUE(GameApp::Instance().UISyncTime->ActiveSelf());
    ports.http.server = server;
    RunFor(0.4f);
    EXPECT_FALSE(GameApp::Instance().UISyncTime->ActiveSelf());
    EXPECT_EQ(time.Second(), ScriptedClock::startUnixSeconds + 100);
    EXPECT_EQ(ports.loader.loads, 1);
}

using HttpTest = EngineFixture;

TEST_F(HttpTest, RetriesUpToItsLimitAndReportsEveryFailure) {
    struct Case {
        int serverFailures, maxCount;
        float interval;
        int failures;
        std::string body;
        float seconds;
    };
    // With an interval of 2, two failures cost 2 * 2 = 4 s. An interval of 0 waits 0.5 s instead
    // of hammering the server: two tries have one wait between them, seven failures before a
    // success have seven, 3.5 s. A limit of 0 still makes one try, and -1 sets no limit.
    const Case cases[] = {
        {2, 5, 2, 2, "yes", 4}, {9, 2, 0, 2, "", 0.5f}, {9, 0, 0, 1, "", 0}, {7, -1, 0, 7, "yes", 3.5f}};
    // A copy for each round, because the server counts its failures down in it.
    for (Case c : cases) {
        ports.http.server = [&](WebRequest& request) {
            // Checked on each try, so a retry has to send the form again.
            EXPECT_EQ(request.form, (WebRequest::Form{{"a", "b"}}));
            (c.serverFailures-- > 0 ? request.error : request.body) = "yes";
        };
        int failures = 0;
        std::string body;
        const double start = ports.clock.now;
        const RoutineHandle request = Http::Instance().Post(
            "https://a.test", {{"a", "b"}}, [&](const std::string& text) { body = text; }, [&] { ++failures; },
            c.maxCount, c.interval);
        ASSERT_TRUE(RunUntil([&] { return !request.IsRunning(); }));
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(body, c.body);
        // Waits end on whole frames, hence the wide tolerance.
        EXPECT_NEAR(ports.clock.now - start, c.seconds, 0.3);
    }
}

TEST_F(HttpTest, ARetryWaitsWhileTheGameIsPausedAndNeedsNoCallbacks) {
    Clock::SetTimeScale(0);
    // Allows two tries and passes empty callbacks. The first try is answered even with the time
    // scale at 0, but the wait before the second is in scaled time.
    Http::Instance().Get("https://a.test", {}, {}, 2);
    RunFor(2);
    EXPECT_EQ(ports.http.answered.size(), 1u);
    Clock::SetTimeScale(1);
    RunFor(2);
    EXPECT_EQ(ports.http.answered.size(), 2u);
}

using NetworkWidgetsTest = EngineFixture;

TEST_F(NetworkWidgetsTest, TheSyncIconTurnsBackwardFromZeroEverySecondUntilItIsHidden) {
    frameSeconds = 1.0f / 32;
    Clock::Hold(true);  // as over a battle that waits for it
    Node& icon = InstantiateText("icon", R"({"rotation": [0, 0, 30], "components": {"SyncTime": {}}})");
    // The 30 degrees of the template are dropped: a turn begins at 0.
    EXPECT_EQ(icon.LocalEuler().z, 0);
    RunFor(0.5f);
    // The default ease, out-quad, has gone three quarters of the way by half the time. No shortest path to -359.
    EXPECT_FLOAT_EQ(icon.LocalEuler().z, -359 * 0.75f);
    RunFor(0.75f);
    // 1.25 s is a quarter into the second turn, where out-quad gives 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(icon.LocalEuler().z, -359 * 0.4375f);  // a new turn from 0, a quarter of the way in

    // Hiding ends the turn where it is, and the endless tween must not stay behind in the engine.
    icon.SetActive(false);
    RunFor(1);
    EXPECT_FLOAT_EQ(icon.LocalEuler().z, -359 * 0.4375f);
    EXPECT_EQ(engine.GetTweens().Count(), 0u);
}

TEST_F(NetworkWidgetsTest, TheTipRisesFromTheMiddleAndHidesItselfEachTimeItIsShown) {
    frameSeconds = 1.0f / 40;
    Clock::SetTimeScale(0);  // as over a paused battle
    Node& tip = InstantiateText(
        "tip", R"({"active": false, "components": {"RectTransform": {"position": [30, -40]}, "NetworkTip": {}}})");
    const RectTransform& rect = tip.GetComponent<RectTransform>();
    // The second round shows that the tip goes back to the middle, from the 100 where the first
    // one left it.
    for (int shown = 0; shown < 2; ++shown) {
        tip.SetActive(true);
        EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
        RunFor(0.1f);
        // A fortieth of a second is not exact in binary, so this is compared with a tolerance.
        EXPECT_NEAR(rect.AnchoredPosition().y, 75, 1e-3);  // out-quad, half of the way in time
        EXPECT_TRUE(tip.ActiveSelf());
        // Makes 0.225 s in all, one frame more than the 0.2 s of the rise, so the tip has arrived
        // and hidden itself.
        RunFor(0.125f);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 100);
        EXPECT_FALSE(tip.ActiveSelf());
    }
}

using HostBridgeTest = EngineFixture;

TEST_F(HostBridgeTest, SendsArgumentsInOrderAndRefusesAnAnswerOfTheWrongType) {
    Platform& platform = Platform::getInstance();
    // The token is not among the arguments that reach the host, as the text compared below shows.
    platform.Pay({.amount = "6", .goodsName = "gems", .goodsId = "g1", .cpOrderId = "o9", .token = "secret"});
    // The first argument names the host's method, and the others are passed on to it.
    platform.CallReport("report", "type", "extra");
    ports.host.methods["showToast"] = []() -> HostPort::Result { Fail("no toasts"); };
    EXPECT_THROW(platform.ShowMemoryTip(), Error);
    ports.host.methods.erase("showToast");
    // The refused call was recorded too, so it is taken out to leave just the one that worked.
    // That the tip was shown is noted after a success, not before the attempt.
    ports.host.calls.pop_back();
    platform.ShowMemoryTip();  // the refused toast is tried again, and shown only once
    platform.ShowMemoryTip();
    std::string sent;
    for (const auto& [method, arguments] : ports.host.calls) {
        sent += method;
        for (const std::string& argument : arguments) sent += " " + argument;
        sent += "; ";
    }
    EXPECT_EQ(sent, "Pay 6 gems g1 o9; report type extra; showToast 磁盘内存不足,请释放一些; ");

    ports.host.methods["IsLiuHai"] = [] { return std::string("1"); };
    // The host answers with the text "1" where a number is expected. It is refused, not converted.
    EXPECT_THROW(platform.IsLiuHai(), Error);
    EXPECT_EQ(Platform::GenerateMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    // A character outside ASCII is hashed as a question mark, and as one, not as one for each of
    // its bytes in UTF-8.
    EXPECT_EQ(Platform::GenerateMD5("海"), Platform::GenerateMD5("?"));
}

using ScreenFitTest = EngineFixture;

TEST_F(ScreenFitTest, MasksWhatLiesAboveTheTallestLayout) {
    struct Case {
        glm::ivec2 screen;
        int report, height;
        float notch, offset, mask, layoutHeight;
    };
    // From short to tall, since a shorter screen resets nothing.
    const Case cases[] = {
        {{1080, 1920}, 0, 2000, 0, 0, 0, 2001},         {{1080, 2160}, 1, 2250, 105, 0, 0, 2001},
        {{1080, 1920}, 9, 2000, 105, 0, 0, 2001},       {{1080, 2340}, 0, 2437, 104, 1.0f / 2437, 1, 2436},
        {{1080, 2400}, 0, 2500, 41, 0.0256f, 64, 2436}, {{1080, 2400}, 2, 2500, 0, 0.0256f, 64, 2436},
    };
    const auto check = [this](const Case& c) {
        SCOPED_TRACE(fmt::format("height {}, report {}", c.screen.y, c.report));
        engine.GetInput().screenSize = c.screen;
        ports.host.methods["IsLiuHai"] = [&c] { return c.report; };
        Node& canvas = InstantiateText("canvas", R"({
            "components": {"RectTransform": {}, "Canvas": {}, "LongScreenAdjust": {"topMask": "mask"}},
            "children": {"mask": {"components": {"RectTransform": {}}},
                         "panel": {"components": {"RectTransform": {"anchorMax": 1, "position": [3, 4]}}}}})");
        Step();
        EXPECT_EQ(GameConfig::Height, c.height);
        EXPECT_EQ(GameData::TopAdjust(), -c.notch);
        EXPECT_EQ(GameData::RenderUIHeight, c.layoutHeight);
        const Node* mask = canvas.Find("mask");
        // Where there is nothing to mask, the mask's node is removed, not just made flat.
        EXPECT_EQ(mask != nullptr, c.mask > 0);
        EXPECT_EQ(mask ? mask->GetComponent<RectTransform>().Size().y : 0, c.mask);
        const RectTransform& panel = canvas.Get("panel").GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(panel.AnchorMax().y, 1 - c.offset);
        // The panel keeps its x, but its y of 4 is set to 0.
        EXPECT_EQ(panel.AnchoredPosition(), Vector2(3, 0));
    };
    check({{1125, 2436}, 0, 2436, 105, 0, 0, 2001});
    std::ranges::for_each(cases, check);

    // Comes after the cases and so sees the last of their screens, 1080 by 2400.
    Node& camera = InstantiateText("camera", R"({"components": {"Camera": {}, "FixScreen": {}}})");
    EXPECT_FLOAT_EQ(camera.GetComponent<Camera>().orthographicSize, 12.5f);
}

class AudioTest : public GameFixture {
protected:
    static constexpr ESoundConfig click = ESoundConfig::Button_Click_Big;
    static constexpr ESoundConfig hum = ESoundConfig::Warning;
    static constexpr ESoundConfig withoutFile = ESoundConfig::Gold;

    AudioTest() {
        // The rows are set before Boot, so that the game starts with them. One names a clip that
        // can play, the other a file that does not exist.
        SetRow("SoundConfig", {{"iD", std::to_string(EnumValue(hum))}, {"soundName", "hum"}});
        SetRow("SoundConfig", {{"iD", std::to_string(EnumValue(withoutFile))}, {"soundName", "no such file"}});
        Boot();
    }

    static MainAudioManager& Sounds() { return MainAudioManager::Instance(); }
    static float ClickLength() { return Resources::Get<AudioClip>("click").length; }

    /// The play id, or none when the request was dropped.
    std::optional<int> Play(ESoundConfig id, bool loop, bool gated) {
        std::optional<int> playId;
        Sounds().PlaySound(
            id, [&](int started) { playId = started; }, loop, gated);
        // The start is reported through the callback, not by the call's return, and one step is
        // enough for it. If nothing was reported by then, the request was dropped.
        Step();
        return playId;
    }
};

TEST_F(AudioTest, AGatedSoundIsDroppedWhileItLoadsOrPlays) {
    Sounds().PlaySound(click);
    // Dropped because the first request is still loading, and the next one because that sound is
    // playing by now. An ungated request plays on top of it, so three plays are counted by the
    // end.
    EXPECT_FALSE(Play(click, false, true));
    EXPECT_FALSE(Play(click, false, true));
    EXPECT_TRUE(Play(click, false, false));
    RunFor(ClickLength());
    EXPECT_TRUE(Play(click, false, true));
    EXPECT_EQ(ports.sound.playCounts["click"], 3);

    const int loop = Play(hum, true, true).value();
    RunFor(5);
    // A loop does not run out, so it blocks gated requests until it is stopped by its id.
    EXPECT_FALSE(Play(hum, true, true));
    Sounds().StopSound(loop);
    EXPECT_TRUE(Play(hum, true, true));
}

TEST_F(AudioTest, FinishedRecordsAreReusedUnderNewIds) {
    Sounds().PlaySound(click, {}, false, false);
    const int second = Play(click, false, false).value();
    const Audio* record = Sounds().GetAudio(second);
    RunFor(ClickLength() + 0.1f);
    // Ids are handed out in sequence, so the first sound has the one before. A finished sound is
    // no longer found by its id, and stopping it again does nothing.
    EXPECT_FALSE(Sounds().GetAudio(second - 1));
    EXPECT_FALSE(Sounds().GetAudio(second));
    Sounds().StopSound(second);
    // The same record comes back under another id, so an old id cannot reach the new sound.
    EXPECT_EQ(Sounds().GetAudio(Play(click, false, false).value()), record);
    EXPECT_NE(record->audioId, second);
}

TEST_F(AudioTest, LoopsPauseAndResumeOnlyWithTheSoundSwitchOn) {
    const int loopId = Play(hum, true, false).value();
    const AudioSource& loop = *Sounds().GetAudio(loopId)->source;
    const int shot = Play(click, false, false).value();
    // With true, loops pause and keep their records, which is why the reference to the source
    // stays good, while single shots end.
    Sounds().StopAllSound(true);
    EXPECT_FALSE(Sounds().GetAudio(shot));

    Saved<PlayerData>().SetBSound(false);
    EXPECT_FALSE(Play(click, false, false));
    // Resuming with the switch off leaves the loop paused but not lost: the same call works once
    // the switch is on.
    Sounds().ResumeAllSound();
    EXPECT_FALSE(loop.IsPlaying());
    Saved<PlayerData>().SetBSound(true);
    Sounds().ResumeAllSound();
    EXPECT_TRUE(loop.IsPlaying());
    // With false, loops are ended as well, and their ids find nothing any more.
    Sounds().StopAllSound(false);
    EXPECT_FALSE(Sounds().GetAudio(loopId));
}

TEST_F(AudioTest, TheSameMusicIsNotStartedTwiceAndSilentIdsAreDropped) {
    Sounds().StopMusic();
    // After StopMusic a request for music stays silent until OpenMusic.
    Sounds().PlayMusic(ESoundConfig::BGM);
    Step(2);
    EXPECT_TRUE(ports.sound.loops.empty());
    Sounds().OpenMusic();
    Sounds().PlayMusic(ESoundConfig::None);
    // Nothing can be played for these: no sound, a bare number without a name, and a row whose
    // file is missing. The requests end quietly, without a play id and without an error.
    for (const ESoundConfig id : {ESoundConfig::None, ESoundConfig{999}, withoutFile}) {
        EXPECT_FALSE(Play(id, false, true));
    }
    // Still the one loop that OpenMusic brought back; asking for None neither replaced nor
    // restarted it.
    EXPECT_EQ(ports.sound.loops.size(), 1u);
    EXPECT_EQ(ports.sound.playCounts["music_home"], 2);
}

}  // namespace
}  // namespace horde
