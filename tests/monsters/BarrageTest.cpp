/*
 * Bullet curtains are checked from the record to the hit: a test overwrites a curtain's record in
 * the configuration, starts an emitter on it and then compares headings, positions, sizes and the
 * hero's lost life with numbers worked out by hand. Define and DefineRays prepare the record, Play
 * gives it to an emitter with a skill's parameters and runs the first frame, and the small readers
 * below look at the living bullets. Several tests force emitters, bullets or the monster to come
 * out of their pools again, to see that nothing of an earlier use carries over.
 */
#include "data/ConfigManager.h"
#include "data/skills/SkillGroupData.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "monsters/barrage/BarrageManager.h"
#include "monsters/barrage/EnemyRay.h"
#include "monsters/barrage/Icicle.h"
#include "monsters/barrage/Shooter.h"
#include "monsters/barrage/SpecialBullets.h"
#include "support/BattleFixture.h"

namespace horde {
namespace {

constexpr float frame = 1.0f / 60;
// Out of the way of the curtains. A test that wants a hit puts the bullet here or moves the hero.
constexpr Vector2 farCorner{-6, -10};

// Degrees from about 0 up to 360, where atan2 gives -180 to 180: -90 becomes 270. Values down to
// -0.5 are left alone, so that a heading of 0 with a little rounding error does not turn into
// 359.99 and miss its expected value.
float Heading(const EnemyBullet& bullet) {
    const float degrees = std::atan2(bullet.Direction().y, bullet.Direction().x) * radiansToDegrees;
    return degrees < -0.5f ? degrees + 360 : degrees;
}

// The sign of the rate picks the kind of change and the record gets the bare amount: -30 becomes a
// decrease of 30 a second. A duration of 0 sets no end.
BarrageEvent Event(EventProperty property, float rate, float duration = 0, std::vector<CondBatch> conds = {}) {
    const EventChangeType change = rate < 0 ? EventChangeType::Decrease : EventChangeType::Increase;
    return {property, change, std::abs(rate), {}, duration, std::move(conds)};
}

/// A harmless monster of attack 10 at the origin owns the curtains, and the hero stands aside.
class Curtains : public BattleFixture {
protected:
    Curtains() {
        // The row has to be changed before the dummy is spawned. With an attack of 10, a hitRate
        // of 1 costs the hero 10 life, which makes the losses below easy to read.
        SetRow("MonsterConfig", {{"monsterID", std::to_string(dummyMonster)}, {"monsterDmg", "10"}});
        EnterArena();
        PlaceHero(farCorner);
        master = &SpawnDummy({0, 0});
    }

    /// One bullet that stands still for 10 s, until the test changes the record. It replaces the game's of that id.
    static Barrage& Define(int id = 1) {
        // The reference leads into the configuration itself, so what a test changes through it is
        // what the emitters read. The whole record is assigned, and members not named here fall
        // back to their defaults.
        auto& curtain = const_cast<Barrage&>(AppContext::Config().GetBarrage(id));
        curtain = {.ID = id, .Shoot = {.round = 1, .lineNum = 1}, .Bullet = {.count = 1, .lifeTime = 10}};
        return curtain;
    }

    // Rays grow by 10 units a second up to 8. HitRect().y is half the length, so it reads 4 at the
    // most.
    static Barrage& DefineRays(int lines, float range) {
        Barrage& curtain = Define();
        curtain.Shoot = {.round = 1, .lineNum = lines, .range = range};
        curtain.Bullet = {.count = 1, .speed = 10, .lifeTime = 5, .type = BulletType::Ray, .maxLen = 8};
        return curtain;
    }

    /// Steps the frame in which the first bullets appear.
    void Play(const Barrage& curtain, ParamMap params = {}, float angle = 0, const std::vector<ParamMap>& subs = {}) {
        SkillData& skill = skills.emplace_back();
        skill.paramDic = std::make_shared<ParamMap>(std::move(params));
        skill.subBarrageList = std::make_shared<SharedList<ParamMap>>();
        for (const ParamMap& sub : subs) skill.subBarrageList->push_back(std::make_shared<ParamMap>(sub));
        GameContext::Barrage().NewShooter().Start(0, curtain, Vector2(master->Position()), angle, master, &skill);
        Step();
    }

    /// The master is replaced too.
    void ClearField() {
        // The emitters go first, since they were started with the master that ClearAll takes off
        // the field.
        GameContext::Barrage().Exit();
        Entities().ClearAll(true, false);
        master = &SpawnDummy({0, 0});
    }

    /// Lets the master go back to its pool, and its object come out again somewhere else.
    void ReuseMaster() {
        // The reference goes empty when this life of the monster ends, while the plain pointer
        // still leads to the pooled object. Dummies are then spawned until that object is the one
        // handed out, which shows in Destroyed() turning false. A failed ASSERT leaves only this
        // helper, not the test that called it.
        const EntityRef<Enemy> old = master;
        Kill(*master);
        ASSERT_TRUE(RunUntil([&] { return !old; }));
        for (int i = 0; i < 100 && master->Destroyed(); ++i) SpawnDummy({5, -5});
        ASSERT_FALSE(master->Destroyed());
    }

    static std::vector<EnemyBullet*> Bullets() { return Living<EnemyBullet>(); }
    // Bullets are listed in the order in which they appeared. With none, the index wraps round and
    // at() throws.
    static EnemyBullet& Newest() { return *Bullets().at(Bullets().size() - 1); }
    static size_t Emitters() { return GameContext::Barrage().Shooters().size(); }
    static int64_t LifeLost() { return Hero().maxHP - Hero().Life(); }

    static void ExpectHeadings(const std::vector<float>& expected, float tolerance = 0.01f) {
        const std::vector<EnemyBullet*> bullets = Bullets();
        // A wrong number ends the comparison here, before a missing bullet could be indexed.
        ASSERT_EQ(bullets.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(Heading(*bullets[i]), expected[i], tolerance) << i;
    }

    Enemy* master = nullptr;
    // A deque, because emitters get the address of their skill and later calls of Play add more.
    // Growing at the end leaves the elements of a deque where they are; a vector would move them.
    std::deque<SkillData> skills;
};

TEST_F(Curtains, LinesSpreadOverAFanOrInWholeDegreesOverACircle) {
    // Three lines over 90° stand 90 / 2 = 45° apart around the middle, and a single one takes the
    // middle itself. On a full circle the last line must not fall on the first, so 360 is divided
    // by 7, and the 51.4° are cut to 51: the seventh line is at 90 + 6 * 51 = 396, which is 36.
    const struct {
        int lines;
        float range;
        std::vector<float> headings;
    } cases[] = {{3, 90, {45, 90, 135}}, {1, 90, {90}}, {7, 360, {90, 141, 192, 243, 294, 345, 36}}};
    for (const auto& [lines, range, headings] : cases) {
        Barrage& curtain = Define();
        curtain.Shoot.lineNum = lines;
        curtain.Shoot.range = range;
        Play(curtain, {}, 90);
        ExpectHeadings(headings);
        ClearField();
    }
}

TEST_F(Curtains, LinesAndRoundsKeepTheirTimesUntilTheDurationEnds) {
    Barrage& curtain = Define();
    curtain.duration = 2;
    curtain.Shoot = {.round = 2, .roundInterval = 1, .lineNum = 2, .lineInterval = 0.1f, .bulletInterval = 0.5f};
    curtain.Bullet.count = 2;
    Play(curtain);
    // Play has already run the frame of the first shot.
    std::vector<float> shots{0};
    for (float time = 2 * frame; time < 3; time += frame) {
        Step();
        if (Bullets().size() > shots.size()) shots.push_back(time);
    }
    // The two lines are 0.1 s apart and the second bullets follow 0.5 s after the first. The
    // round's pause of 1 s counts from its last shot, 0.6 + 1 = 1.6. The next bullets would come
    // at 2.1 s, after the duration of 2 s.
    const std::vector<float> expected{0, 0.1f, 0.5f, 0.6f, 1.6f, 1.7f};
    ASSERT_EQ(shots.size(), expected.size());
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], expected[i], 2.5f * frame) << i;
    EXPECT_EQ(Emitters(), 0u);
}

TEST_F(Curtains, ANewRoundUndoesTheEmittersEventsButNotTheirProgress) {
    Barrage& curtain = Define();
    curtain.Shoot = {.round = 2, .roundInterval = 0.5f, .lineNum = 1, .radius = 1, .bulletInterval = 1};
    curtain.Bullet.count = 2;
    // Shots fall at 0, 1, 1.5 and 2.5 s. By the second, the angle has lost 30 * 0.5 = 15° and the
    // radius has grown from 1 to 3. The new round at 1.5 s starts from 90° and radius 1 again, but
    // both events have used up their time, so the fourth shot is like the third.
    curtain.Events = {Event(EventProperty::ShootAngle, -30, 0.5f),
                      Event(EventProperty::ShootRadius, 2, 0, {{CondProperty::EmitterTime, Cond::LessThan, 1}})};
    Play(curtain, {}, 90);
    RunFor(3);
    ExpectHeadings({90, 75, 90, 90}, 0.6f);
    EXPECT_NEAR(Length(Bullets().at(1)->Position()), 3, 0.05f);
    EXPECT_NEAR(Length(Bullets().at(3)->Position()), 1, 0.001f);
}

TEST_F(Curtains, ACurtainWithoutLinesIdlesAndEnds) {
    Barrage& curtain = Define();
    curtain.Shoot.lineNum = 0;
    curtain.duration = 0.1f;
    // At 100 lines a second the event would add some ten within the duration, and still nothing
    // may be fired.
    curtain.Events = {Event(EventProperty::LineCount, 100)};
    Play(curtain);
    RunFor(0.2f);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Emitters(), 0u);
}

TEST_F(Curtains, AFollowingEmitterStaysWhereItsMasterWasLast) {
    Barrage& curtain = Define();
    curtain.Shoot.bulletInterval = 0.1f;
    curtain.Bullet.count = 100;
    Play(curtain, {{"barrageFollow", 1}});
    Place(*master, {2, 3});
    // The object of the dead master is now a monster at (5, -5). An emitter that still read its
    // position would fire from there and not from (2, 3).
    ReuseMaster();
    RunFor(0.3f);
    EXPECT_LT(Distance(Newest().Position(), Vector3(2, 3, 0)), 0.01f);
}

TEST_F(Curtains, ASlantedBulletStartsAndFliesAsItLooksOnTheScreen) {
    Barrage& curtain = Define();
    curtain.Shoot.radius = 1;
    curtain.Bullet.speed = 1;
    Play(curtain, {{"barrageRotate", 1}}, 90);
    // On a slanted curtain vertical distances are stretched by √2: the radius of 1 starts the
    // bullet at 1.414, and one second at speed 1 adds as much again.
    EXPECT_NEAR(Newest().Position().y, 1.41421f, 0.001f);
    Step(60);
    EXPECT_NEAR(Newest().Position().y, 2 * 1.41421f, 0.001f);
    EXPECT_FLOAT_EQ(Newest().GetNode().LocalEuler().x, -45);
}

TEST_F(Curtains, ABulletLeavesItsLineAtItsOwnAngleWithinTheJitterAndSpinsOrFacesItsHeading) {
    Barrage& curtain = Define();
    curtain.Bullet = {.count = 1, .speed = 1, .lifeTime = 10, .selfRotation = 90, .initDir = 30};
    Play(curtain, {}, 90);
    const float start = Newest().GetNode().LocalEuler().z;
    EXPECT_NEAR(start, 120 - 90, 0.01f);  // pictures point up
    RunFor(1);
    ExpectHeadings({120});
    // At 90° a second, one frame turns the picture by 1.5°, so the tolerance allows for one frame
    // more or less.
    EXPECT_NEAR(Newest().GetNode().LocalEuler().z - start, 90, 1.6f);

    ClearField();
    curtain.Bullet = {.count = 40, .speed = 1, .lifeTime = 10, .initDir = 0};
    curtain.Shoot.bulletInterval = 0;
    // The jitter goes up to 10° to either side of 90. Forty bullets are enough to make a spread
    // above 10° practically certain, which jitter to one side alone could not give.
    curtain.Shoot.randomAngle = 10;
    Play(curtain, {}, 90);
    RunFor(1);
    ASSERT_EQ(Bullets().size(), 40u);
    float lowest = 360, highest = 0;
    for (const EnemyBullet* bullet : Bullets()) {
        lowest = std::min(lowest, Heading(*bullet));
        highest = std::max(highest, Heading(*bullet));
        EXPECT_NEAR(bullet->GetNode().LocalEuler().z, Heading(*bullet) - 90, 0.01f);
    }
    EXPECT_GE(lowest, 80);
    EXPECT_LE(highest, 100);
    EXPECT_GT(highest - lowest, 10);
}

TEST_F(Curtains, TheSkillsMainTableChoosesTheTemplateOfAPlainBullet) {
    const std::pair<float, std::string_view> kinds[] = {
        {0, "EnemyBullet"}, {3, "FireBullet"}, {4, "EleBullet"}, {6, "DinosaurBullet"}, {7, "EnemyBullet"}};
    for (const auto& [kind, name] : kinds) {
        Play(Define(), {{"icicle", kind}});
        EXPECT_EQ(Newest().GetNode().Name(), name);
        // EnemyBullet has virtual methods, so typeid gives the object's real class, and a class
        // derived from it would not pass here.
        EXPECT_EQ(typeid(Newest()), typeid(EnemyBullet)) << name;
        ClearField();
    }
}

TEST_F(Curtains, ABulletBrakesGrowsAndEndsWithItsLife) {
    Barrage& curtain = Define();
    // The way is 4t - 2t²: 2 after one second, when the bullet stops and turns, and 0 again after
    // two.
    curtain.Bullet = {.count = 1, .speed = 4, .acce = -4, .lifeTime = 2};
    Play(curtain, {{"barrageSize", 0.5f}, {"scaleSpeed", 1}, {"maxScale", 2.5f}});
    Step(60);
    EXPECT_NEAR(Newest().Position().x, 2, 0.05f);
    // Size() starts at half the barrageSize, 0.25, and grows with the scale: 0.25 * 2 = 0.5 after
    // a second. The scale then stops at 2.5, which gives 0.625.
    EXPECT_NEAR(Newest().Size(), 0.5f, 0.001f);
    Step(58);
    EXPECT_NEAR(Newest().Position().x, 0, 0.1f);
    EXPECT_FLOAT_EQ(Newest().Size(), 0.625f);
    Step(3);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(Curtains, AReboundingBulletTurnsAtTheEdge) {
    Barrage& curtain = Define();
    curtain.Bullet.speed = 6;
    Play(curtain, {{"rebound", 1}});
    RunFor(2);
    ExpectHeadings({180});
    // The bullet flies 12 units in all, 6.6 to the edge and 5.4 back, which leaves it at 1.2.
    EXPECT_NEAR(Newest().Position().x, 2 * 6.6f - 12, 0.3f);
}

TEST_F(Curtains, BulletEventsHeedTheRoundAndTheFlightTime) {
    Barrage& curtain = Define();
    curtain.Shoot = {.round = 2, .roundInterval = 0.1f, .lineNum = 1};
    curtain.Events = {Event(EventProperty::BulletHeading, 40, 1, {{CondProperty::Round, {}, 1}}),
                      Event(EventProperty::BulletHeading, -20, 1, {{CondProperty::Round, {}, 0}}),
                      Event(EventProperty::BulletSpeed, 1, 0, {{CondProperty::BulletFlightTime, {}, 1.5f}})};
    Play(curtain, {}, 90);
    RunFor(2);
    // Each bullet heeds only the event of its own round: 90 + 40 for the first, 90 - 20 for the
    // second. The speed rises from 1.5 s of flight on, so at 2 s it is 1 * 0.5 = 0.5.
    ExpectHeadings({130, 70}, 0.7f);
    EXPECT_NEAR(Bullets().at(0)->Speed(), 0.5f, 0.04f);
}

TEST_F(Curtains, AChasingBulletWaitsAndThenTurnsNoFurtherThanTheHero) {
    PlaceHero(5.0f * Shooter::ComputeForward(60));
    Play(Define(), {{"followPlayer", 1}, {"followTime", 0.49f}, {"angleSpeed", 90}}, 90);
    // With the frame that Play ran, this is about the followTime. Then ten frames turn the bullet
    // by 10 * 1.5 = 15°. Another second would allow 90° more, but the turn ends at the hero's 60°.
    Step(29);
    ExpectHeadings({90});
    Step(10);
    ExpectHeadings({75});
    RunFor(1);
    ExpectHeadings({60}, 0.11f);
}

TEST_F(Curtains, AHitRoundsToEvenSlowsAndEndsTheBulletOnlyWhenAsked) {
    const float speed = Hero().Speed();
    Play(Define(), {{"hitRate", 0.45f}, {"hitDestroy", 1}, {"reduceSpeed", 0.5f}, {"reduceSpeedTime", 1}});
    Place(Newest(), farCorner);
    Step();
    // A loss of 4.5 is rounded to the even 4, where rounding halves up would give 5.
    EXPECT_EQ(LifeLost(), 4);
    EXPECT_FLOAT_EQ(Hero().Speed(), speed / 2);
    EXPECT_TRUE(Bullets().empty());

    Play(Define(), {{"hitRate", 0.1f}});
    Place(Newest(), farCorner);
    RunFor(3);
    // LifeLost still holds the 4 from above. This bullet takes 1 a hit, so passing 5 needs at
    // least two hits, which a bullet without hitDestroy lives to make.
    EXPECT_GT(LifeLost(), 5);
    EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(Curtains, AReusedBulletShowsItsOwnIconOrTheTemplates) {
    Node& node = Entities().CreateEnemyBullet({})->GetNode();
    const SpriteRenderer& picture = *node.FindInChildren<SpriteRenderer>();
    const Sprite* own = picture.sprite;
    const auto show = [&](int iconId) {
        node.GetComponent<EnemyBullet>().InitParam({.iconId = iconId});
        return picture.sprite;
    };
    for (int iconId = 2; iconId <= 22; ++iconId) {
        EXPECT_EQ(show(iconId), &Resources::Get<Sprite>(fmt::format("GamePlay/Bullet_{}", iconId)));
    }
    // The reused bullet last showed another icon, so the template's picture has to be put back and
    // not just left alone. The same goes for 23, which has no icon, after 100.
    EXPECT_EQ(show(-1), own);
    EXPECT_EQ(show(100), &Resources::Get<Sprite>("GamePlay/Bullet_100"));
    EXPECT_EQ(show(23), own);
}

TEST_F(Curtains, ABulletKeepsItsSubCurtainAndEventsWhenItsEmitterIsReused) {
    Barrage& shell = Define(1);
    shell.duration = 0;
    shell.Bullet = {.count = 1, .lifeTime = 1};
    shell.Events = {Event(EventProperty::BulletSpeed, 4)};
    Define(2).Shoot = {.round = 1, .lineNum = 4, .range = 360};
    Barrage& other = Define(3);
    other.duration = 0;
    other.Bullet.count = 0;
    // If the flying shell read its events from the reused emitter, these would throw it backwards.
    other.Events.assign(3, Event(EventProperty::BulletSpeed, -100));

    PlaceHero({4, 2 * GameConfig::Sqrt2});
    Play(shell, {{"barrageFly", 1.9f}, {"icicle", 3}}, 0, {{{"barrageId", 2}, {"icicle", 2}}});
    // The shell's emitter ends at once, so its object is free for these. The 64 frames also take
    // the shell past its life of 1 s, when its sub-curtain starts.
    for (int i = 0; i < 64; ++i) Play(other);

    // The shell ended at x = ½ * 4 * 1² = 2. From there the hero is 2 to the right and, without
    // the √2, 2 up, so the four lines begin at 45°. The bullets look like the main table's kind 3
    // and not like the sub-table's 2.
    ExpectHeadings({45, 135, 225, 315}, 2);
    EXPECT_NEAR(Newest().Position().x, 2, 0.11f);
    EXPECT_EQ(Newest().Attack(), 10);
    EXPECT_EQ(Newest().GetNode().Name(), "FireBullet");
}

TEST_F(Curtains, ABulletsSubCurtainIsNotDisplacedByTheMuzzleOfTheEmittersLastMonster) {
    constexpr int toyRex = 3007;  // fires from its jaws, away from its centre
    const Barrage& curtain = Define();
    SkillData& skill = skills.emplace_back();
    skill.paramDic = std::make_shared<ParamMap>();
    skill.subBarrageList = std::make_shared<SharedList<ParamMap>>();
    skill.subBarrageList->push_back(std::make_shared<ParamMap>());

    Enemy& rex = SpawnMonster(toyRex, {0, 0});
    Shooter& shooter = GameContext::Barrage().NewShooter();
    shooter.Start(0, curtain, {0, 0}, 0, &rex, &skill);
    Step();
    ASSERT_GT(Length(Newest().Position()), 0.1f);

    EnemyBullet& shell = Newest();
    Place(shell, {3, -2});
    GameContext::Barrage().Exit();
    Shooter& again = GameContext::Barrage().NewShooter();
    // Without the same emitter object, nothing of the rex's muzzle could be left over and the test
    // would prove nothing.
    ASSERT_EQ(&again, &shooter);
    again.Start(1, curtain, {3, -2}, 0, &shell, &skill);
    Step();
    EXPECT_LT(Distance(Newest().Position(), Vector3(3, -2, 0)), 0.001f);
}

TEST_F(Curtains, AMissingSubCurtainStartsNoEmitter) {
    Barrage& shell = Define();
    shell.duration = 0;
    // One skill has no sub-table at all and the other names a curtain of id -1.
    Play(shell, {{"barrageFly", 1}});
    Play(shell, {{"barrageFly", 1}}, 0, {{{"barrageId", -1}}});
    RunFor(1.2f);
    EXPECT_EQ(Bullets().size(), 2u);
    EXPECT_EQ(Emitters(), 0u);
}

TEST_F(Curtains, ARayGrowsToItsLengthOrTheEdgeAndLivesOnTheCurtainsClock) {
    Barrage& curtain = DefineRays(2, 90);
    curtain.Shoot.lineInterval = 3;
    Play(curtain, {}, 45);
    Step(30);
    // Half a second of growth gives a length of 5, so half of it is 2.5.
    EXPECT_NEAR(Newest().HitRect().y, 2.5f, 0.001f);
    RunFor(4);
    // The first ray runs along x and ends at the arena's edge, 7.1 away. The second, fired upwards
    // at 3 s, has had time for 15 units and stops at its full length of 8.
    EXPECT_NEAR(Bullets().at(0)->HitRect().y, 7.1f / 2, 0.001f);
    EXPECT_FLOAT_EQ(Bullets().at(1)->HitRect().y, 4);
    // Both go at 5 s, though the second is only 2 s old.
    RunFor(0.6f);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(Curtains, ARayHurtsAlongItsLengthAndOutlastsTheHit) {
    Play(DefineRays(1, 0), {{"hitRate", 1}, {"hitDestroy", 1}}, 90);
    // Beside the ray, beyond its end and behind its start.
    for (const Vector2& aside : {Vector2(1.2f, 5), Vector2(0, 9), Vector2(0, -2)}) {
        PlaceHero(aside);
        RunFor(0.5f);
    }
    EXPECT_EQ(LifeLost(), 0);
    PlaceHero({0.3f, 7.5f});
    Step();
    EXPECT_EQ(LifeLost(), 10);
    // hitDestroy is set, but a ray does not end with its hit.
    EXPECT_EQ(Bullets().size(), 1u);
}

TEST_F(Curtains, RaysSwingOnceForEachLineThatTheirOwnCurtainGains) {
    Barrage& curtain = DefineRays(4, 360);
    // 2 lines a second for 0.7 s come to 1.4, so one whole line is gained, at 0.5 s.
    curtain.Events = {Event(EventProperty::LineCount, 2, 0.7f)};
    for (int use = 0; use < 3; ++use) {
        ClearField();
        Play(curtain);
        RunFor(0.8f);
        // Five lines stand 72° apart. At 0.8 s the old rays are halfway from their former places:
        // 90 to 72 is at 81, 180 to 144 at 162 and 270 to 216 at 243. The new ray is at its own
        // place from the start.
        ExpectHeadings({0, 81, 162, 243, 288}, 3);
        RunFor(0.5f);
        ExpectHeadings({0, 72, 144, 216, 288}, 0.1f);
    }

    curtain.Bullet.count = 0;
    // The emitters stop, but the last rays live on. The twenty curtains that follow gain a line
    // too and have no bullets, and their gain must not swing rays that are not theirs.
    GameContext::Barrage().Exit();
    for (int i = 0; i < 20; ++i) Play(curtain);
    RunFor(1.5f);
    ExpectHeadings({0, 72, 144, 216, 288}, 0.1f);
}

TEST_F(Curtains, AFollowingRayIsDrawnOnItsHitAreaAndOutlivesItsMaster) {
    for (const float slanted : {0.0f, 1.0f}) {
        ClearField();
        Barrage& curtain = DefineRays(1, 0);
        curtain.Bullet.maxLen = 2;
        Play(curtain, {{"barrageFollow", 1}, {"barrageRotate", slanted}}, 45);
        const auto expectTip = [&] {
            const Vector3 tip = Newest().GetNode().TransformPoint({0, 23, 0});
            // The picture's end may lie off the ground. Taking z from y gives the point of the
            // ground that is seen at the same place.
            const Vector2 seenOnGround(tip.x, tip.y - tip.z);
            // A length of 2 at 45° is √2 along each axis, and the slant stretches the vertical
            // part by √2 again, to 2.
            const Vector2 expected = Vector2(1, 2) + GameConfig::Sqrt2 * Vector2(1, slanted ? GameConfig::Sqrt2 : 1);
            EXPECT_LT(Distance(seenOnGround, expected), 0.01f);
            EXPECT_LT(AngleBetween(seenOnGround - Vector2(1, 2), Newest().HitDir()), 0.5f);
            EXPECT_TRUE(Newest().GetNode().ActiveInHierarchy());
        };
        Place(*master, {1, 2});
        RunFor(0.5f);
        expectTip();
        ReuseMaster();
        Step();
        expectTip();
    }
}

TEST_F(Curtains, AMissileExplodesInPlaceAndItsTimerSparesItsNextUse) {
    Barrage& curtain = Define();
    curtain.Bullet = {.count = 1, .speed = 2, .lifeTime = 1};
    Play(curtain, {{"icicle", 2}, {"hitRate", 1}});
    // The flight ended at 1 s after 2 units. The missile is still there, exploding, and can hurt.
    RunFor(1.5f);
    EnemyBullet& missile = Newest();
    EXPECT_NEAR(missile.Position().x, 2, 0.05f);
    PlaceHero({2, 0});
    Step();
    EXPECT_EQ(LifeLost(), 10);

    PlaceHero(farCorner);
    ClearField();
    curtain.Shoot.lineNum = 100;  // enough to draw that object from the pool again
    Play(curtain, {{"icicle", 2}});
    ASSERT_FALSE(missile.Destroyed());
    // The first use had some 0.3 s of its explosion left when the field was cleared. A timer still
    // running from it would take this missile away long before the others; all 100 have to last
    // until 1.7 s and be gone by 1.9 s.
    RunFor(1.7f);
    EXPECT_EQ(Living<EnemyMissile>().size(), 100u);
    RunFor(0.2f);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(Curtains, IciclesWarnTogetherAndStrikeInTurn) {
    Barrage& curtain = Define();
    curtain.Bullet.speed = 2;
    Play(curtain, {{"icicle", 1}, {"icicleInterval", 0.5f}, {"icicleCount", 3}});
    // A letter for each icicle: w for a warning, S while it strikes.
    const auto trail = [] {
        std::string letters;
        for (const Icicle* icicle : Living<Icicle>()) {
            letters += icicle->Collision ? 'S' : icicle->GetNode().Get("spWarn").ActiveSelf() ? 'w' : '-';
        }
        return letters;
    };
    // Frames are counted from Play. Warnings appear 30 frames apart, the icicleInterval of 0.5 s,
    // and go out together before the first strike. The strikes then follow at the same distance,
    // so the dashes at 112 are icicles waiting for their turn.
    const std::pair<int, std::string> story[] = {{40, ""},     {46, "w"},    {76, "ww"},  {105, "www"}, {112, "S--"},
                                                 {142, "SS-"}, {172, "SSS"}, {202, "SS"}, {262, ""}};
    int frames = 0;
    for (const auto& [when, letters] : story) {
        // The story holds points in time, so each step is the difference to the one before: 40,
        // then 6, then 30.
        Step(when - std::exchange(frames, when));
        EXPECT_EQ(trail(), letters) << "frame " << when;
    }
}

TEST_F(Curtains, AnIcicleOfASubCurtainHurtsOnceWithTheBulletsAttack) {
    Define(2);
    Barrage& shell = Define(1);
    shell.Bullet.lifeTime = 1;
    Play(shell, {{"icicle", 1}, {"icicleInterval", 1}, {"icicleCount", 1}, {"hitRate", 0.79f}, {"barrageFly", 1}}, 0,
         {{{"barrageId", 2}, {"hitRate", 5}}});
    // The attack has to come from the bullet, since its master is dead before the sub-curtain
    // starts.
    Kill(*master);
    RunFor(0.5f);
    PlaceHero({0, 0});
    RunFor(4);
    // 0.79 of 10 is 7.9, cut to 7. The sub-table's hitRate of 5 is not used, and standing in the
    // icicle for seconds costs no second hit.
    EXPECT_EQ(LifeLost(), 7);
}

TEST_F(Curtains, ASharkBitesFurtherAheadThanToItsSides) {
    Play(Define(), {{"icicle", 5}, {"barrageSize", 4}, {"hitRate", 1}}, 90);
    // The same distance is tried to the side and ahead. The shark heads up at 90°, so only the
    // hero at (0, distance) is within its bite.
    const float distance = 1.7f + Hero().Size();
    PlaceHero({distance, 0});
    Step(2);
    EXPECT_EQ(LifeLost(), 0);
    PlaceHero({0, distance});
    Step();
    EXPECT_EQ(LifeLost(), 10);
}

}  // namespace
}  // namespace horde
