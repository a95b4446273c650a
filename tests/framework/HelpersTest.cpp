/*
 * Checks the text, date, geometry and random helpers by exact results, then the component
 * extensions inside a test engine. The weighted draw and the shuffles script the shared random
 * source first, so they depend on the order of draws. The extension tests share a panel node and
 * an asset manager that holds back the sprite callback. There a test requests a sprite, looks at
 * the component while it waits, and then answers with a sprite or with null.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/AppContext.h"
#include "framework/AutoPlayAnimation.h"
#include "framework/Extension.h"
#include "framework/Util.h"
#include "framework/managers/MainAssetManager.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

TEST(UtilTexts, NumbersAndCountDownsChangeFormAtTheirThresholds) {
    using namespace Util;
    // FormatSecondStr3 rounds up to a whole minute, so 3661 seconds count as 62 minutes and read
    // 01时02分. FormatInfiniteTime takes minutes, and its limits belong to the smaller unit: 1440 is
    // still 24时, 1441 is 1天. FixedNum puts its zero ahead of the sign.
    const struct {
        std::string (*format)(int64_t);
        int64_t value;
        std::string_view text;
    } cases[] = {
        {formatNum, 99'999, "99999"},
        {formatNum, 100'099, "100k"},
        {formatNum, 100'100, "100.1k"},
        {formatNum, 100'250, "100.3k"},  // an exact half
        {formatNum, 100'350, "100.3k"},  // 100.349998 in single precision
        {formatNum, 999'999, "1000.0k"},
        {formatNum, 9'999'999, "9999k"},
        {formatNum, 10'009'999, "10m"},
        {formatNum, 10'010'000, "10.01m"},
        {formatNum, 12'345'678, "12.35m"},
        {formatNum, 20'044'999, "20.05m"},  // a float holds 20045000, and 20.0450001
        {formatNum, 100'099'999, "100m"},
        {formatNum, 100'100'000, "100.1m"},
        {formatNum, 1'999'999'999, "2000m"},
        {formatNum, 5'000'999'999, "5001m"},
        {FixedNum, -5, "0-5"},
        {FormatSecondStr, 3725, "01:02:05"},
        {FormatSecondStr, 360'000, "100:00:00"},
        {FormatSecondStr1, 3725, "62:05"},
        {FormatSecondStr2, 7200, "00天02时"},
        {FormatSecondStr3, 0, "00时00分"},
        {FormatSecondStr3, 3599, "01时00分"},
        {FormatSecondStr3, 3661, "01时02分"},
        {FormatSecondStr4, 86'399, "23:59:59"},
        {FormatSecondStr4, 86'400, "01天00时"},
        {FormatInfiniteTime, 60, "60分"},
        {FormatInfiniteTime, 1440, "24时"},
        {FormatInfiniteTime, 1441, "1天"},
    };
    for (const auto& [format, value, text] : cases) EXPECT_EQ(format(value), text) << value;
}

TEST(UtilDates, FollowTheDeviceZone) {
    // POSIX counts offsets westward, so this zone is eight hours ahead of UTC, and the instant
    // below is 16:00 UTC on 29 February.
    setenv("TZ", "UTC-8", 1);
    tzset();
    constexpr int64_t midnight = 1'709'222'400;  // as March 2024 begins
    EXPECT_EQ(Util::GetDateTime(midnight).ToIso(), "2024-03-01T00:00:00");
    // The text counts milliseconds, and the last 999 are dropped, not rounded up.
    EXPECT_EQ(Util::GetTime("1709222401999").ToIso(), "2024-03-01T00:00:01");
    EXPECT_THROW(Util::GetTime("soon"), Error);
    EXPECT_EQ(Util::Hour(midnight - 1), 23);
    EXPECT_EQ(Util::Day(midnight), 1);
    // Months count from 0, so March is 2, while days count from 1.
    EXPECT_EQ(Util::Month(midnight), 2);
    EXPECT_EQ(Util::GetNextZeroInterval(midnight), 86'400);
    EXPECT_EQ(Util::GetNextZeroInterval(midnight - 1), 1);
}

TEST(UtilGeometry, AnglesGrowCounterClockwise) {
    const Vector3 origin, right(1, 0, 0), up(0, 1, 0), out(0, 0, 1);
    // Zero points up, so left is a quarter turn and right is three quarters.
    EXPECT_FLOAT_EQ(Util::GetTargetAngle(origin, right), 270);
    EXPECT_FLOAT_EQ(Util::GetTargetAngle(origin, -right), 90);
    EXPECT_FLOAT_EQ(Util::GetAngle(right, origin), -90);
    EXPECT_FLOAT_EQ(Util::GetAngle(right, right), 0);
    EXPECT_FLOAT_EQ(Util::GetAngle(right, up, out), 90);
    EXPECT_FLOAT_EQ(Util::GetAngle(right, up, -out), -90);
}

TEST(UtilGeometry, MaxReachStopsAtTheFirstWall) {
    // The reach is a multiple of the direction, not a distance. The margin 1 moves the walls from
    // 8 and 11 to 7 and 10. From (1, 1) along (2, 1) the x wall is (7 - 1) / 2 = 3 steps away and
    // the y wall 9, and the nearer one counts.
    const auto reach = [](Vector2 direction, Vector2 birth) { return Util::MaxReach(direction, birth, 1, 8, 11); };
    for (const Vector2& quadrant : {Vector2(1, 1), Vector2(-1, 1), Vector2(1, -1), Vector2(-1, -1)}) {
        EXPECT_FLOAT_EQ(reach(quadrant * Vector2(2, 1), quadrant), 3);
        EXPECT_FLOAT_EQ(reach(quadrant * Vector2(1, 3), quadrant), 3);
    }
    // Along a wall, and beyond it.
    for (const float beyond : {0.f, 1.f}) {
        // A direction component of 0 leaves its axis out, so a start on or past that wall changes
        // nothing.
        EXPECT_FLOAT_EQ(reach({0, 1}, {7 + beyond, 0}), 10);
        EXPECT_FLOAT_EQ(reach({-1, 0}, {0, 10 + beyond}), 7);
    }
}

TEST(UtilGeometry, CapacityAndClampAtTheirLimits) {
    // The results fit circles of radius 1 set on a ring: at ring radius 2 neighbours stand 60
    // degrees apart, which makes 6.
    EXPECT_EQ(Util::GetCapactityInCircle(0.5f, 1), 1);
    EXPECT_EQ(Util::GetCapactityInCircle(1, 1), 2);
    EXPECT_EQ(Util::GetCapactityInCircle(2, 1), 6);
    EXPECT_EQ(Util::Clamp(5, 10, 0), 0);
}

TEST(UtilRandom, AWeightedDrawFallsBackOnTheFirstElement) {
    const std::vector list{10, 20, 30};
    const std::vector<float> weights{0, 1, 3};
    // The weights add up to 4. A draw of 0.24 lands at 0.96, within the second element, and 0.25
    // lands at 1, where the third begins. A draw of 1 lands past the end and falls back.
    Random::Shared().Script({0, 0.24f, 0.25f, 1});
    for (const int expected : {20, 20, 30, 10}) EXPECT_EQ(Util::RandomValue(list, weights), expected);
    // These weights would give 20 for a draw below 1, so the 10 comes from their number not
    // matching the list.
    EXPECT_EQ(Util::RandomValue(list, std::vector<float>{0, 1}), 10);
    EXPECT_THROW(Util::RandomValue(std::vector<int>()), Error);
}

TEST(UtilRandom, TheTwoShufflesWalkInOppositeDirections) {
    // With draws of 0 each swap is with the first letter. From the back this gives abc, cba, bca;
    // from the front abc, bac, cab.
    Random::Shared().Script({0, 0, 0, 0, 0, 0});
    std::string backward = "abc", forward = "abc";
    Util::Shuffle(backward);
    Util::RandomList(forward);
    EXPECT_EQ(backward, "bca");
    EXPECT_EQ(forward, "cab");
}

TEST(UtilRandom, RealRandbitVariesWithoutAdvancingTheSharedSource) {
    // This copy is taken before the draws, so the two sources still agree at the end only if
    // RealRandbit left the shared one alone.
    RandomSource untouched = Random::Shared();
    std::map<int, int> counts;
    for (int i = 0; i < 100; ++i) ++counts[Util::RealRandbit(2, 5)];
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[2] + counts[3] + counts[4], 100);
    EXPECT_EQ(Random::Range(0, 1'000'000), untouched.Range(0, 1'000'000));
}

/// Keeps the last sprite request for the test to answer.
struct SlowAssets final : MainAssetManager {
    void LoadAtlas(std::string_view res, std::string_view sp, std::string_view,
                   std::function<void(const Sprite*)> onComplete) override {
        asked = fmt::format("{} of {}", sp, res);
        answer = onComplete;
    }
    Task AsyncBundle() override { co_return; }
    void Release(std::string_view, Entry&) override {}
    Entry* GetGameObject(std::string_view) override { return nullptr; }
    void LoadUI(std::string_view, std::function<void(Entry*)>) override {}
    void Preload(std::string_view, Callback) override {}
    void ClearScene(std::string_view) override {}
    void GetAudio(std::string_view, std::function<void(const AudioClip*)>) override {}

    std::string asked;
    std::function<void(const Sprite*)> answer;
};

class Extensions : public EngineFixture {
protected:
    // The base and the members are complete before this body runs, so the node is created with an
    // engine in place.
    Extensions() { AppContext::managers.asset = &assets; }

    SlowAssets assets;
    const Sprite sprite{.size = {200, 100}};
    Node& node = Node::Create("Panel");
    RectTransform& rect = node.Add<RectTransform>();
};

TEST_F(Extensions, ANegativeSizeKeepsTheOldOneExceptInSizeW) {
    Extension::Size(rect, 10, 20);
    Extension::Size(rect, -1, 50);
    Extension::SizeH(rect, -1);
    EXPECT_EQ(rect.SizeDelta(), Vector2(10, 50));
    Extension::SizeW(rect, -1);
    Extension::SizeH(rect, 5);
    EXPECT_EQ(rect.SizeDelta(), Vector2(-1, 5));
}

TEST_F(Extensions, CurvesIgnoreDepth) {
    // The order here is start, end, control: x = 0.5625 × 16 + 0.0625 × 0 + 0.375 × 32 = 21. The
    // cubic below takes its end last and also moves the node.
    EXPECT_EQ(Extension::TwoCubicBezier1(0.25f, {16, 0, 1}, {0, 16, 1}, {32, 32, 1}), Vector3(21, 13, 0));
    EXPECT_EQ(Extension::ThreeCubicBezier(rect, 0.25f, {64, 0, 1}, {0, 64, 1}, {128, 0, 1}, {0, 128, 1}),
              Vector3(45, 29, 0));
    EXPECT_EQ(node.Position(), Vector3(45, 29, 0));
}

TEST_F(Extensions, AnImageIsSizedOnlyWhenItsSpriteArrives) {
    Image& image = node.Add<Image>();
    Extension::Source(image, "Icons/coin", false, 50);
    EXPECT_EQ(assets.asked, "coin of Icons");
    assets.answer(&sprite);
    EXPECT_EQ(rect.SizeDelta(), Vector2(200, 100));
    // The rect takes the sprite's own size, and the scale brings its 200 down to the requested 50.
    EXPECT_EQ(node.LocalScale(), Vector3(0.25f));

    Extension::Source(image, "Icons/none", true, 80);
    assets.answer(nullptr);
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_EQ(node.LocalScale(), Vector3(0.25f));
    EXPECT_TRUE(ReadText(engine.folders.persistent / "log.txt").ends_with("Source error Icons/none\n"));
    EXPECT_THROW(Extension::Source(image, "coin"), Error);
}

TEST_F(Extensions, ARendererWaitsHiddenAndMayBeGoneWhenItsSpriteArrives) {
    SpriteRenderer& renderer = node.Add<SpriteRenderer>();
    Extension::Source(renderer, "Icons/coin");
    EXPECT_FALSE(renderer.Enabled());
    assets.answer(&sprite);
    EXPECT_TRUE(renderer.Enabled());
    EXPECT_EQ(renderer.sprite, &sprite);

    Extension::Source(renderer, "Icons/none");
    node.Destroy();
    // The step comes before the answer so that the callback meets a renderer already destroyed. A
    // null sprite is what makes an image log an error, so the absent log shows that the late
    // answer was dropped.
    Step();
    assets.answer(nullptr);
    EXPECT_FALSE(std::filesystem::exists(engine.folders.persistent / "log.txt"));
}

TEST_F(Extensions, APopupGrowsFromNothing) {
    bool done = false;
    Extension::Popup(rect, [&] { done = true; });
    EXPECT_EQ(node.LocalScale(), Vector3(0));
    RunFor(0.25f);
    EXPECT_FALSE(done);
    RunFor(0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(node.LocalScale(), Vector3(1));
}

TEST_F(Extensions, AnAutoPlayGoesThereAndBackUntilItIsDisabled) {
    AutoPlayAnimation& animation = node.Add<AutoPlayAnimation>();
    animation.ease = Ease::Linear;
    node.SetActive(false);
    animation.Show({0, 0}, {100, 0}, 1);
    // One second covers the 100 units and the next quarter brings it back by 25. The tolerance
    // allows for whole frames.
    RunFor(1.25f);
    const Vector2 onTheWayBack = rect.AnchoredPosition();
    EXPECT_NEAR(onTheWayBack.x, 75, 4);
    node.SetActive(false);
    RunFor(0.25f);
    EXPECT_EQ(rect.AnchoredPosition(), onTheWayBack);
}

}  // namespace
}  // namespace horde
