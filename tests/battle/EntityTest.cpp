/*
 * Runs battles frame by frame and checks how entities hit, search, collect, pause and leave the
 * field. A test enters a level through BattleFixture, puts entities at chosen places, advances
 * time with Step, RunFor or RunUntil, and then reads the entity manager, the level or a counter.
 * Probe serves as shot, target or seeker, Window counts what reaches the battle's UI, and Guide is
 * the arrow a chest fetches by name. Entities are pooled, so one object can serve several uses,
 * and many checks are about what must not pass from one use to the next.
 */
#include "battle/IUIGame.h"
#include "battle/Probe.h"
#include "battle/avoidance/Simulator.h"
#include "battle/entity/RectObstacle.h"
#include "battle/level/Label.h"
#include "battle/pickups/Exp.h"
#include "battle/pickups/GameBox.h"
#include "battle/pickups/Gold.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "data/ItemPropData.h"
#include "engine/Clock.h"
#include "engine/scene/Template.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainOfflineManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "support/BattleFixture.h"

namespace horde {
namespace {

// Both a component on a node and the arrow that the UI is handed. Recycle releases it under the
// name its node gets in the chest test, so a later fetch of that name returns this very object.
class Guide final : public Entry, public IBoxGuider {
public:
    void Show(Vector2) override { shown = true; }
    void Hide() override { shown = false; }
    void Recycle() override { AppContext::Asset().Release("BoxGuider", *this); }
    void Set(Node&) override {}

    bool shown = false;
};

struct Window final : IUIGame {
    void GameTick(float) override { ++ticks; }
    void ShowBoxGuider(IBoxGuider&) override { ++guides; }

    int ticks = 0;
    int guides = 0;
};

class BattleField : public BattleFixture {
protected:
    // SetUI is given the address of this, hence a fixture member: it lasts through TearDown, where
    // a local of the test body would be gone.
    Window window;
};

TEST_F(BattleField, TicksFromTheFifthFrameAndNotWhilePaused) {
    EnterLevel(arenaLevel);
    EXPECT_EQ(Level().Time(), 0);
    GameContext::SetUI(&window);
    Step();
    EXPECT_EQ(window.ticks, 1);

    // The first pause leaves time running, and the second, which asks for a stop, changes nothing
    // while the first holds. The one Resume below undoes both: pauses do not add up.
    GameContext::Pause(false);
    GameContext::Pause(true);
    Step(3);
    EXPECT_EQ(window.ticks, 1);
    EXPECT_EQ(Clock::TimeScale(), 1) << "only the first pause can stop time";

    GameContext::Resume();
    Step();
    EXPECT_EQ(window.ticks, 2);
    GameContext::Pause(true);
    EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(BattleField, ASecondBattleStartsOnAnEmptyField) {
    EnterArena();
    const EntityManager* manager = &Entities();
    const EntityRef<Enemy> monster = &SpawnDummy({3, 0});
    Kill(SpawnDummy({3, 3}));
    Entities().CreateGold({5, 5, 0});
    Level().GMCreateMonster(dummyMonster, 2);
    GameContext::SetUI(&window);
    GameContext::Pause(true);

    GoHome();
    EXPECT_FALSE(monster);
    EXPECT_EQ(GameContext::UI(), nullptr);
    EXPECT_EQ(Clock::TimeScale(), 1);

    EnterArena();
    // The manager object is kept between battles, so nothing is emptied by destroying it and each
    // list has to be cleared. The single mover and the single avoidance agent are the new hero's.
    EXPECT_EQ(&Entities(), manager);
    EXPECT_EQ(Entities().AllMove().size(), 1u);
    EXPECT_TRUE(Entities().AllStatic().empty() && Entities().goldList.empty() && Entities().Warns().empty());
    EXPECT_TRUE(Entities().HasClearAllEnemy());
    EXPECT_EQ(avoidance::Simulator::Instance().getNumAgents(), 1);
    EXPECT_EQ(Record().killCount, 0);
}

TEST_F(BattleField, RecyclingEndsAllThatAnEntityStarted) {
    EnterArena();
    Probe& probe = Probe::Make({2, 2});
    const EntityRef<Probe> ref = &probe;
    int fired = 0;
    // Three kinds of timer, each due after 0.1 s. Were one to survive the recycling, it would fire
    // in the 0.3 s run below, during the probe's second use.
    probe.GlobalTimer(0.1f, [&] { ++fired; });
    probe.BattleTimer(0.1f, [&] { ++fired; });
    probe.Delay(0.1f, [&] { ++fired; });

    Entities().ClearAll(true, true);
    EXPECT_TRUE(probe.ShouldRelease());
    EXPECT_EQ(probe.cleanUps, 1);

    ASSERT_EQ(&Entities().CreateEntity("Probe", {}), &probe);
    EXPECT_FALSE(ref) << "the reference was to the earlier use";
    RunFor(0.3f);
    EXPECT_EQ(fired, 0);

    probe.SetLife(0);
    EXPECT_TRUE(probe.ShouldRelease());
    Step();
    EXPECT_FALSE(probe.GetNode().ActiveInHierarchy());
    EXPECT_EQ(probe.cleanUps, 2) << "once for each use, though a death passes both ways out";
}

TEST_F(BattleField, WhatHangsUnderAnEntityEndsWithItAndKeepsNoMarkOfIt) {
    EnterArena();
    Probe& carrier = Probe::Make({2, 2});
    // The carrier is doubled in scale, so the ring under it needs a local scale of 0.5 to keep a
    // world scale of 1. That 0.5 must not stay on the ring once it is recycled, which the last
    // line checks.
    carrier.GetNode().SetLocalScale(2);
    Probe& ring = Probe::Make({2, 2}, 0.25f, &Node::Create("foot", &carrier.GetNode()));
    EXPECT_NEAR(ring.GetNode().WorldScale().x, 1, 1e-5f);

    carrier.Destroy();
    Step(2);
    EXPECT_EQ(ring.cleanUps, 1);
    EXPECT_EQ(Entities().AllMove().size(), 1u);
    EXPECT_EQ(ring.GetNode().LocalScale(), Vector3(1));
}

TEST_F(BattleField, TheHeroHasTheBaseRateAtEverySetUp) {
    EnterArena();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entities().CreatePlayer({}, false).Rate(), CollisionValue::Base);
    EXPECT_EQ(Living<Player>().size(), 1u);
}

TEST_F(BattleField, AFailedSetUpLeavesNothingBehind) {
    EnterArena();
    // Counted before the failures, so that a half-built node still hanging under the root would
    // show as an extra child. A half-built monster would show as a second agent beside the hero's.
    const int children = Entities().Root().ChildCount();
    EXPECT_THROW(Entities().CreateEntity("NoSuchTemplate", {}), Error);
    EXPECT_THROW(Entities().CreateEntity("Label", {}), Error);
    EXPECT_THROW(Entities().CreateEntity("Monster", {}, nullptr, {1, 2}), Error);
    Step();
    EXPECT_EQ(Entities().Root().ChildCount(), children);
    EXPECT_EQ(avoidance::Simulator::Instance().getNumAgents(), 1);
}

TEST_F(BattleField, HitShapesMeetCircles) {
    EnterArena();
    Probe& shape = Probe::Make({});
    Probe& target = Probe::Make({}, 0.5f);
    const auto hits = [&](float x, float y) {
        target.SetPosition({x, y, 0});
        return shape.CheckCollision(target);
    };

    shape._size = 1;
    EXPECT_TRUE(hits(1.49f, 0));
    EXPECT_FALSE(hits(1.5f, 0)) << "touching is no hit";
    EXPECT_FALSE(hits(1.1f, 1.1f));

    shape.collisionStyle = ECollisionStyle::Rect;
    shape._hitDir = {0, 1};
    // Half width, then half length along _hitDir. The box grows by the target's radius to 0.75 by
    // 2.5, and its corners stay square: (0.7, -2.4) hits, although it is 0.6 away from the box's
    // own corner at (0.25, -2).
    shape._hitRect = {0.25f, 2, 0};
    EXPECT_TRUE(hits(0.7f, -2.4f));
    EXPECT_FALSE(hits(0.8f, 0));
    EXPECT_FALSE(hits(0, 2.6f));
    EXPECT_FALSE(shape.IsBig());
    // With z at 1 the box runs forward from the shape instead of being centred on it. It reaches 2
    // * 2 + 0.5 = 4.5 ahead and nothing behind, where not even the target's radius helps. The same
    // extents now count as big.
    shape._hitRect.z = 1;
    EXPECT_FALSE(hits(0, -0.1f));
    EXPECT_TRUE(hits(0, 4.4f));
    EXPECT_FALSE(hits(0, 4.6f));
    EXPECT_TRUE(shape.IsBig());
    EXPECT_FALSE(target.CheckCollision(shape)) << "a circle never hits a rectangle";

    shape.collisionStyle = ECollisionStyle::Sector;
    // The length of _hitDir is the sector's radius, so the arc is reached up to 3 + 0.5. The angle
    // is the whole opening in radians: pi / 2 puts the edges at 45 degrees to either side.
    shape._hitDir = {0, 3};
    shape.collisionAngle = pi / 2;
    EXPECT_TRUE(hits(0, -0.4f)) << "over the apex";
    EXPECT_TRUE(hits(0, 3.4f)) << "over the arc";
    EXPECT_FALSE(hits(0, 3.6f));
    // (1.3, 0.7) is 0.6 / sqrt(2) = 0.42 from the edge and hits, while (1.5, 0.5) is 0.71 away.
    // The corner lies at about (2.12, 2.12), 0.43 from (2.55, 2.1).
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_TRUE(hits(side * 1.3f, 0.7f)) << "over an edge";
        EXPECT_FALSE(hits(side * 1.5f, 0.5f));
        EXPECT_TRUE(hits(side * 2.55f, 2.1f)) << "over a corner";
    }
    shape.collisionAngle = 0;
    EXPECT_TRUE(hits(0.4f, 1.5f)) << "a closed sector is still a segment";
    EXPECT_FALSE(hits(0.6f, 1.5f));
    EXPECT_TRUE(hits(0, -3.2f)) << "and is also hit straight behind";
    EXPECT_FALSE(hits(0.01f, -3.2f));
    // Grazing an edge, where a float step decides: the edges are the axis turned by half the opening in radians.
    shape._hitDir = {3.17827845f, -0.862774611f};
    shape.collisionAngle = 2.48565149f;
    target._size = 0.704109132f;
    EXPECT_TRUE(hits(-0.565247774f, -2.22693491f));
    target._size = 0.5f;

    shape.collisionStyle = ECollisionStyle::HollowCircular;
    shape._size = 3;
    // A hit needs the target's far side to reach the rim of the hole and its near side to reach
    // the outer rim. Touching counts here, unlike for a full circle: 1.5 + 0.5 = 2 and 3.5 - 0.5 =
    // 3 both hit.
    shape._hollowSize = 2;
    EXPECT_FALSE(hits(1.4f, 0));
    EXPECT_TRUE(hits(1.5f, 0));
    EXPECT_TRUE(hits(3.5f, 0));
    EXPECT_FALSE(hits(3.6f, 0));
    shape._hollowSize = 0.5f;
    EXPECT_FALSE(hits(2, 0)) << "a ring misses what is as large as its hole";
}

TEST_F(BattleField, WhatLiesOutsideTheGridBelongsToAnEdgeCell) {
    EnterArena();
    const auto cellOf = [](float x, float y) {
        const Probe& probe = Probe::Make({x, y});
        return std::pair(probe.areaX, probe.areaY);
    };
    // The indices run from 0 to 14 across and from 0 to 16 upward. Such positions must be limited
    // before they become integers, since converting a float beyond an integer's range is
    // undefined; NaN has to end in row 0.
    EXPECT_EQ(cellOf(0, 0), std::pair(7, 10));
    EXPECT_EQ(cellOf(-1e30f, 1e30f), std::pair(0, 16));
    EXPECT_EQ(cellOf(infinity, std::nanf("")), std::pair(14, 0));
}

TEST_F(BattleField, ShotsReachThreeCellsAndBigOnesEverywhere) {
    EnterArena();
    Probe& shot = Probe::Make({-5, -8});
    shot.collisionStyle = ECollisionStyle::Rect;
    shot._hitDir = {0, 1};
    // A half width of 100 spans the whole row of monsters, so a miss comes from the cell search
    // and not from the shape. Width does not make a shot big, but length does, as the change to 3
    // below shows.
    shot._hitRect = {100, 1, 0};
    shot._attack = 10;
    const Enemy& near = SpawnDummy({-2, -8}, 100);
    const Enemy& far = SpawnDummy({-1, -8}, 100);
    Enemy& big = SpawnDummy({4, -8}, 100);
    big.ChangeEnemySize(1.5f / big.Size() + 0.01f, false);

    Step(2);
    EXPECT_EQ(near.Life(), 90);
    EXPECT_EQ(far.Life(), 100);
    EXPECT_EQ(big.Life(), 90);
    EXPECT_EQ(shot.hits, 2) << "each monster once";
    EXPECT_EQ(shot.touches, 4) << "each touch in each frame";

    shot._hitRect.y = 3;
    Step();
    EXPECT_EQ(far.Life(), 90);
    EXPECT_EQ(shot.touches, 7);
}

TEST_F(BattleField, AShotMadeDuringLogicActsInThatFrameAndStopsWhenSpent) {
    EnterArena();
    // 0.8 apart, so each of them lies within the 1.2 radius of the shot at the middle one. More
    // than one hit would mean that the shot went on after its first had ended it.
    for (const float x : {3.0f, 3.8f, 4.6f}) SpawnDummy({x, 3});
    Probe* shot = nullptr;
    Probe::Make({-5, -5}).onNextLogic = [&] {
        shot = &Probe::Make({3.8f, 3}, 1.2f);
        shot->diesAtHit = true;
    };
    Step();
    EXPECT_EQ(shot->frames, 1);
    EXPECT_EQ(shot->hits, 1);
}

TEST_F(BattleField, SearchesGoRingByRing) {
    EnterArena();
    const Probe& seeker = Probe::Make({3.85f, 3.7f});  // at the right edge of its cell
    EXPECT_EQ(seeker.FindCloest(), nullptr);
    EXPECT_NEAR(Distance(seeker.GetCloestAttackPos(9), seeker.Position()), 5, 1e-4f);

    Enemy& sameCell = SpawnDummy({3, 3.3f});
    Enemy& nextCell = SpawnDummy({4.3f, 3.7f});
    Enemy& corner = SpawnDummy({-6.5f, -10});
    Step();
    EXPECT_EQ(seeker.FindCloest(), &sameCell) << "though the other is nearer";
    EXPECT_EQ(seeker.FindCloest(std::array{sameCell.EntityId}), &nextCell);
    EXPECT_EQ(seeker.FindCloest(std::array{sameCell.EntityId, nextCell.EntityId}), &corner);
    // Null although nextCell is only 0.45 away: this search is bound to the ring order, which puts
    // sameCell first, 0.94 away. FindRangeEntitys measures the monsters one by one and does find
    // nextCell.
    EXPECT_EQ(seeker.FindCloestInRange(0.6f), nullptr);
    EXPECT_EQ(seeker.FindRangeEntitys(0.6f), std::vector<Entity*>{&nextCell});
    EXPECT_EQ(seeker.FindRangeEntitys(infinity), (std::vector<Entity*>{&sameCell, &nextCell, &corner}));

    // Once big, a monster is kept apart from the cells. The closest search comes to it after the
    // rings, while the range search lists it in front.
    corner.ChangeEnemySize(GameConfig::BigArea / corner.Size() + 0.01f, false);
    Step();
    EXPECT_EQ(seeker.FindCloest(), &sameCell);
    EXPECT_EQ(seeker.FindCloest(std::array{sameCell.EntityId, nextCell.EntityId}), &corner) << "in no ring";
    EXPECT_EQ(seeker.FindRangeEntitys(infinity).front(), &corner) << "big ones come first";

    sameCell.Collision = false;
    Kill(nextCell);
    EXPECT_EQ(seeker.FindCloest(), &sameCell);
    EXPECT_EQ(seeker.GetAttackRangeEntity(99), &corner);

    Entities().ClearAll(true, true);
    EXPECT_EQ(seeker.FindCloest(), nullptr) << "the cells still list the pooled monsters";
}

TEST_F(BattleField, EquallyNearMonstersAreTakenInRingOrder) {
    EnterArena();
    const Probe& seeker = Probe::Make({0.5f, -0.5f});  // in the middle of cell (7, 10)
    Enemy& top = SpawnDummy({0.5f, 0.5f});
    Enemy& bottom = SpawnDummy({0.5f, -1.5f});
    Enemy& right = SpawnDummy({1.5f, -0.5f});
    Enemy& topRight = SpawnDummy({1.5f, 0.5f});
    Enemy& left = SpawnDummy({-0.5f, -0.5f});
    Enemy& bottomLeft = SpawnDummy({-0.5f, -1.5f});

    EXPECT_EQ(seeker.FindCloest(), &left);
    EXPECT_EQ(seeker.FindCloest(std::array{left.EntityId}), &right);
    // The left column upward, the right column upward, then what is left of the top row and of the bottom row.
    EXPECT_EQ(seeker.FindRangeEntitys(1.5f),
              (std::vector<Entity*>{&bottomLeft, &left, &right, &topRight, &top, &bottom}));
}

TEST_F(BattleField, DirectionsBounceOffWallsAndScreenEdges) {
    EnterArena();
    Probe& ball = Probe::Make({GameConfig::MinX, GameConfig::MinY});
    Vector2 direction(-1, -2);
    // One call turns one axis, so a corner takes two. The third gives false on the same spot
    // because the direction now leads inward, and just a direction that leads out is turned.
    EXPECT_TRUE(ball.CheckBoundaryReboud(direction));
    EXPECT_EQ(direction, Vector2(1, -2)) << "the side wall first";
    EXPECT_TRUE(ball.CheckBoundaryReboud(direction));
    EXPECT_EQ(direction, Vector2(1, 2));
    EXPECT_FALSE(ball.CheckBoundaryReboud(direction));

    Vector3 flight(1, 2, 0);
    ball.SetPosition({});
    EXPECT_FALSE(ball.CheckScreenEdge(flight));
    ball.SetPosition({0, 40, 0});
    EXPECT_TRUE(ball.CheckScreenEdge(flight));
    EXPECT_EQ(flight, Vector3(1, -2, 0));
    EXPECT_FALSE(ball.CheckScreenEdge(flight));

    EXPECT_NEAR(Entity::GetTargetAngle({1, 0, 0}, {0, 1, 0}), 90, 1e-3f);
    EXPECT_NEAR(Entity::GetTargetAngle({0, 1, 0}, {1, 0, 0}), 270, 1e-3f);
    // The arc cosine of 0.5 times the game's 57.29578, not times 180 / pi, which would give exactly 60.
    EXPECT_EQ(Entity::GetTargetAngle({0, 1, 0}, {-0.8660254f, 0.5f, 0}), 60.0000038f);
}

TEST_F(BattleField, AnObstacleBarsTheWayUntilItIsRemoved) {
    EnterArena();
    auto& obstacle = InstantiateText("Pillar", R"({
        "components": {"RectObstacle": {"pos1": "a", "pos2": "b", "pos3": "c", "pos4": "d"}},
        "children": {"a": {"position": [2, 5]}, "b": {"position": [3, 5]},
                     "c": {"position": [3, -5]}, "d": {"position": [2, -5]}}})")
                         .GetComponent<RectObstacle>();
    obstacle.AddObstacle();
    // The second add must not count, since a single RemoveObstacle has to open the way. The
    // steering stays on, so the hero then walks on by himself.
    obstacle.AddObstacle();
    Steer({1, 0});
    RunFor(1.5f);
    EXPECT_LT(Hero().Position().x, 2);

    obstacle.RemoveObstacle();
    RunFor(4);
    EXPECT_GT(Hero().Position().x, 6);
    EXPECT_LT(Hero().Position().x, -GameConfig::MinX);
}

TEST(HurtText, KeepsThreeFigures) {
    // Below 100 of a unit the decimals are rounded, so 9,999 becomes 10.00k. From 100 on the
    // fraction is cut off, so 999,999 is 999k and not 1000k. A trillion is held at 999b.
    const std::pair<int64_t, std::string_view> cases[] = {
        {999, "999"},
        {1'000, "1.00k"},
        {9'999, "10.00k"},
        {12'345, "12.3k"},
        {99'999, "100.0k"},
        {999'999, "999k"},
        {1'500'000, "1.50m"},
        {123'456'789, "123m"},
        {1'000'000'000, "1.00b"},
        {999'999'999'999, "999b"},
        {1'000'000'000'000, "999b"},
    };
    for (const auto& [hurt, text] : cases) EXPECT_EQ(Entity::HurtText(hurt), text);
}

TEST_F(BattleField, DamageNumbersThatEndTogetherAllLeave) {
    EnterArena();
    // Four hits but three labels, as the 0 makes none. The wait ends when that number first
    // changes, and the list must be empty by then: no label may be skipped when several leave in
    // one frame.
    for (const int hurt : {5, 0, 99'999, 7}) Hero().FlyHurt(hurt, DamageSkill::None, Damage::Normal);
    ASSERT_TRUE(RunUntil([] { return Entities().Labels().size() != 3; }));
    EXPECT_TRUE(Entities().Labels().empty());
}

TEST_F(BattleField, AGemWaitsBacksOffAndFliesInFromAnywhere) {
    SetTalent(EEvolutionAtt::AddExp, 50);
    EnterArena();
    Exp& gem = Entities().CreateExp({6, 0, 0});
    // Worth 11; with the talent's 50 percent that is 16.5, credited as 16.
    gem.InitParam(1, 11);
    RunFor(0.25f);
    EXPECT_EQ(gem.Position().x, 6);
    RunFor(0.15f);
    EXPECT_GT(gem.Position().x, 6);
    RunFor(1);
    EXPECT_EQ(Level().CurrentExp, 16);
    EXPECT_TRUE(Entities().AllStatic().empty());
}

TEST_F(BattleField, FoodWaitsForTheHeroAndHealsHim) {
    EnterArena();
    Hero().SetLife(1);
    Entities().CreateFood({4, 0, 0});
    RunFor(1);
    EXPECT_EQ(Hero().Life(), 1);
    PlaceHero({3.6f, 0});
    RunFor(1);
    EXPECT_GT(Hero().Life(), 1);
    EXPECT_TRUE(Entities().AllStatic().empty());
}

TEST_F(BattleField, EachCoinIsCreditedOnce) {
    EnterArena();
    for (int i = 0; i < 3; ++i) {
        Entities().CreateGold({0.3f, 0, 0}).InitParam(10);
        RunFor(0.5f);
    }
    EXPECT_EQ(Level().CurrentGold, 30);
    EXPECT_EQ(Entities().goldList.size(), 1u) << "one object, used three times";

    // The boss's death clears the field, but for the coins.
    Entities().CreateGold({5, 5, 0}).InitParam(100);
    Kill(SpawnMonster(dummyBoss, {-4, 4}));
    ASSERT_TRUE(RunUntil([] { return Level().HasResult(); }));
    RunFor(3);
    // 30 from before and 100 from the far coin, which is still credited after the result. A
    // collected coin stays in goldList, so being listed does not mean that it still lies on the
    // field.
    EXPECT_EQ(Level().CurrentGold, 130);
    EXPECT_FALSE(Entities().goldList[0]->GetNode().ActiveSelf());
}

TEST_F(BattleField, AChestIsPointedAtFromAfarAndOpensAtATouch) {
    EnterArena();
    GameContext::SetUI(&window);
    Guide& guide = Node::Create("BoxGuider").Add<Guide>();
    // Puts the arrow into the pool, from which the chest's request then takes it.
    guide.Recycle();

    Entities().CreateBox({6.5f, 0, 0});
    Step();
    EXPECT_TRUE(guide.shown);
    Entities().ClearAll(true, true);
    EXPECT_FALSE(guide.GetNode().ActiveSelf());

    Entities().CreateBox({6.5f, 0, 0});
    Step(3);
    EXPECT_EQ(window.guides, 2) << "the chest's next use fetches an arrow of its own";

    Steer({1, 0});
    ASSERT_TRUE(RunUntil([&] { return !guide.shown; }));
    ASSERT_TRUE(RunUntil(GameContext::IsPaused));
    EXPECT_EQ(TimesOpened(UIConfig::UIOpenBox), 1);
    EXPECT_FALSE(guide.GetNode().ActiveSelf());
}

TEST_F(BattleField, AWeaponLevelGivesTheFirstColumnThatNamesAProperty) {
    AddRow("HeroSkillLevelConfig", {{"skillID", "99"},
                                    {"parameter2", "4"},
                                    {"parameterValue2", "2.5"},
                                    {"parameterOnly", "4"},
                                    {"parameterOnlyValue", "7"}});
    EnterArena();
    // Two columns of the row name property 4, and parameter2 with 2.5 wins over parameterOnly with
    // 7. An unknown property or skill gives 0, not an error.
    EXPECT_EQ(Entities().GetSkillAttVal(99, 4), 2.5f);
    EXPECT_EQ(Entities().GetSkillAttVal(99, 5), 0);
    EXPECT_EQ(Entities().GetSkillAttVal(98, 4), 0);
}

TEST_F(BattleField, AnHourOfGoldIsGrantedAsCoins) {
    AddRow("ItemConfig", {{"iD", "8010101"}, {"type", "8"}});
    Boot();
    const std::optional<ItemPropData> shown = Util::AddGoodsItem(8010101, 2, true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->itemCfg->iD, 10001);
    // Two items come to 12 times the gold speed, 6 for each, and the item shown is the coin,
    // 10001, in place of the one granted.
    EXPECT_EQ(shown->count, 12 * AppContext::Offline().GetGoldSpeed(true));
    EXPECT_FALSE(Util::AddGoodsItem(10001, 1, false));
    EXPECT_THROW(Util::AddGoodsItem(-5, 1, true), Error);
}

}  // namespace
}  // namespace horde
