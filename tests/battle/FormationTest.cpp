// The formations by themselves, watched through the preview hook: a monster's radius is 0.5 there.

#include "battle/level/RushPreview.h"
#include "battle/level/Wave.h"
#include "data/AutoGenerate/LevelRows.h"
#include "framework/app/GameData.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

// Fixture and preview hook in one. While IsRushEditor is set, a wave takes the point to build
// round from Anchor and reports its monsters through CreateMonster. The flag is global, so the
// destructor clears it for the tests that follow.
class Formations : public EngineFixture, public RushPreview {
protected:
    // A power of two, so that sums of ticks are exact in a float and tests may compare times for
    // equality.
    static constexpr float tick = 1.0f / 64;

    Formations() { GameData::IsRushEditor = true; }
    ~Formations() override { GameData::IsRushEditor = false; }

    Vector2 Anchor() const override { return anchor; }
    void CreateMonster(Vector2 pos) override {
        places.push_back(pos);
        times.push_back(now);
    }

    /// Runs `group` from second 0 until it ends, or for `seconds`.
    WaveState Watch(float seconds = 200) {
        places.clear();
        times.clear();
        Wave wave(process, group);
        // The clock moves before each Tick: the first call comes at 1/64 s, and afterwards `now`
        // holds the time of the last call, which is when the wave ended if it did.
        for (now = 0; now < seconds && wave.State() != WaveState::End;) wave.Tick(now += tick, tick, true);
        return wave.State();
    }

    void ExpectPlace(size_t number, Vector2 expected) {
        ASSERT_LT(number, places.size());
        EXPECT_LT(Distance(places[number], expected), 1e-3f)
            << "monster " << number << " is at " << places[number].x << ", " << places[number].y;
    }

    const LevelProcessConfigData process;
    LevelGroupConfigData group{.endTime = -1,
                               .createPos = {0},
                               .groupType = EnemyForm::Random,
                               .groupSize = {0},
                               .groupNum = 1,
                               .oneNumMax = 1,
                               .oneNumMin = 1,
                               .groupIntervalTime = 5,
                               .limitMonsterNum = 1000,
                               .limitArea = {0},
                               .boxnum = {0, 0},
                               .hpboxnum = {0, 0}};
    Vector2 anchor;
    float now = 0;
    std::vector<Vector2> places;
    std::vector<float> times;
};

TEST_F(Formations, BatchesFollowTheDelayAndBothIntervals) {
    group.startTime = 10;
    group.delay = 2;
    group.groupNum = 2;
    group.oneNumMin = 3;
    group.oneIntervalTime = 0.5f;
    EXPECT_EQ(Watch(), WaveState::End);

    // The first batch starts at 10 + 2. The second starts 5 s after the first one's start, not
    // after its last monster at 13.
    const std::vector<float> expected{12, 12.5f, 13, 17, 17.5f, 18};
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], tick);
    EXPECT_EQ(now, times.back());
}

TEST_F(Formations, BatchesGrowUntilTheEndTimeWithHalvesRoundedToEven) {
    group.endTime = 100;
    group.oneNumMin = 2;
    group.oneNumMax = 10;
    group.delay = group.groupIntervalTime = 6.25f;
    EXPECT_EQ(Watch(), WaveState::End);
    EXPECT_EQ(now, 100);
    // The size grows from 2 to 10 with time / endTime: 6.25 s gives 2 + 8 * 0.0625 = 2.5, taken as
    // 2, and 18.75 s gives 3.5, taken as 4.
    for (const auto& [time, size] : {std::pair{6.25f, 2}, {12.5f, 3}, {18.75f, 4}, {50.0f, 6}}) {
        EXPECT_EQ(std::ranges::count(times, time), size) << "at " << time;
    }
}

TEST_F(Formations, EachShapeHoldsWhatFitsIntoIt) {
    struct Case {
        EnemyForm form;
        std::vector<float> size;
        size_t capacity;
        size_t number;
        Vector2 place;
    };
    // Monsters are 1 wide and stay whole within the shape. A row of 5.5 has its first centre at
    // -2.75 + 0.5, so number 1 is at -1.25. A ring of 3 has its centres at radius 2.5, where 15
    // fit, 24 degrees apart. An unknown form puts the whole batch on the anchor.
    const Case cases[] = {
        {EnemyForm::Rectangle, {4, 2}, 8, 5, {-0.5f, 0.5f}},
        {EnemyForm::Row, {5.5f}, 5, 1, {-1.25f, 0}},
        {EnemyForm::Row, {100}, 14, 0, {-6.6f, 0}},
        {EnemyForm::Column, {3}, 3, 2, {0, 1}},
        {EnemyForm::HollowCircle, {3}, 15, 1, Rotated(Vector2(2.5f, 0), 24)},
        {EnemyForm::HollowCircle, {0.9f}, 1, 0, {0.4f, 0}},
        {EnemyForm::SolidCircle, {2.5f}, 19, 9, {0, -2}},
        {EnemyForm::SolidCircle, {2.4f}, 7, 3, {-1, 0}},
        {static_cast<EnemyForm>(9), {0}, 100, 99, {0, 0}},
    };
    group.oneNumMin = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} of size {}", EnumName(c.form), c.size[0]));
        group.groupType = c.form;
        group.groupSize = c.size;
        Watch();
        EXPECT_EQ(places.size(), c.capacity);
        ExpectPlace(c.number, c.place);
    }
}

TEST_F(Formations, NearAWallCirclesShrinkAndMonstersStayInside) {
    anchor = {6.1f, 0};
    group.oneNumMin = 100;
    group.groupSize = {3};
    Watch();
    EXPECT_FLOAT_EQ(std::ranges::max(places, {}, [](Vector2 p) { return p.x; }).x, 6.6f);

    group.groupType = EnemyForm::SolidCircle;
    Watch();
    // In the open a size of 2.5 already holds 19; here even 3 keeps just 7.
    EXPECT_EQ(places.size(), 7u);
    ExpectPlace(0, {5.1f, 0});
}

TEST_F(Formations, CreatePointsTakeTurnsAndSkipThoseOutsideTheArena) {
    group.limitArea = {8, 12};
    group.createPos = {0, 7, 12, 19};
    group.groupNum = 4;
    anchor = {4, 0};  // offset 7, the middle of the right edge, is beyond the wall
    Watch();
    // The area is 8 by 12 round the anchor, and the offsets go clockwise from its top left corner,
    // here in steps of 2: 12 is the middle of the bottom edge, 19 the last before the start. The
    // skipped 7 uses up no batch, so the fourth is back at offset 0.
    ExpectPlace(0, {0, 6});
    ExpectPlace(1, {4, -6});
    ExpectPlace(2, {0, 4});
    ExpectPlace(3, {0, 6});

    group.limitArea = {3};
    group.createPos = {2, -1};
    Watch();
    ExpectPlace(0, {4, 3});
    ExpectPlace(2, {4, 3});
    EXPECT_NEAR(Distance(places[1], anchor), 3, 0.45f);

    group.limitArea = {50};
    Watch();
    // With the points all outside the arena, the batch goes to the arena's centre and not to the
    // anchor at (4, 0).
    ExpectPlace(3, {0, 0});
}

TEST_F(Formations, EmptyAndFaultyGroupsNeverStart) {
    const std::function<void(LevelGroupConfigData&)> faults[] = {
        [](auto& row) { row.groupNum = 0; },
        [](auto& row) { row.oneNumMax = 0; },
        [](auto& row) { row.createPos = {}; },
        [](auto& row) { row.createPos = {20}; },
        [](auto& row) { row.limitArea = {}; },
        [](auto& row) { row.groupSize = {}; },
        [](auto& row) { row.groupType = EnemyForm::Rectangle; },
        [](auto& row) { row.boxnum = {1}; },
        [](auto& row) { row.hpboxnum = {}; },
    };
    for (size_t i = 0; i < std::size(faults); ++i) {
        // A fresh copy for each fault, so that one cannot hide another. The wave is not ticked: it
        // must be at its end as soon as it is built.
        LevelGroupConfigData row = group;
        faults[i](row);
        EXPECT_EQ(Wave(process, row).State(), WaveState::End) << "fault " << i;
    }
}

}  // namespace
}  // namespace horde
