// The level-up weapons that blast, bounce and home: rockets, mines, hives, orbs, waves and pellets.
#include "engine/core/Random.h"
#include "framework/Util.h"
#include "framework/managers/MainPlayerManager.h"
#include "weapons/WeaponFixture.h"
#include "weapons/levelup/EnergyShot.h"
#include "weapons/levelup/FireWorks.h"
#include "weapons/levelup/Honeycomb.h"
#include "weapons/levelup/Mine.h"
#include "weapons/levelup/ShockWave.h"
#include "weapons/levelup/Slingshot.h"

namespace horde {
namespace {

constexpr Vector3 right{1, 0, 0};

// Signed angle about the z axis, positive counterclockwise: from right to straight up is 90.
float Turn(Vector3 from, Vector3 to) {
    return Util::GetAngle(from, to, {0, 0, 1});
}

class GadgetWeaponsTest : public WeaponFixture {
protected:
    static constexpr int64_t hit = 30;  // three times the hero's attack

    GadgetWeaponsTest() {
        // A power of two, so that sums of frame times are exact in floating point. The tests that
        // count single frames depend on it: at speed 4 a shot covers exactly 1/16 per frame.
        frameSeconds = 1.0f / 64;
        // Defaults for the weapon rows; the cells given to Stage take their place by name. The cd
        // is so long that a weapon whose counter starts at 0 does not fire by itself during a
        // test.
        usualCells = {{"size", "[0.25]"},     {"cd", "1000"},         {"attackCnt", "1"},
                      {"magnification", "3"}, {"flyTime", "2"},       {"flySpeed", "4"},
                      {"attackRange", "6"},   {"penetrateNum", "99"}, {"explosionRange", "2"}};
    }

    void Stage(int weaponId, const Cells& cells = {}) {
        SetRows(weaponId, cells);
        EnterArena();
        // The constant "hit" and the plain damage numbers in these tests hold only for an attack
        // of 10.
        ASSERT_EQ(Hero().Attack(), 10);
    }

    /// A weapon that fires only when the test calls Shoot.
    PlayerSkill& Hold(int weaponId) {
        Step();  // puts the monsters on the grid
        PlayerSkill& weapon = GiveWeapon(weaponId);
        // The counter runs up to MaxCD. Zero is therefore the longest wait, and a test that wants
        // the weapon to fire by itself sets it to MaxCD.
        weapon.cd = 0;
        return weapon;
    }

    /// The next draws are those shares of their ranges.
    template <class Shot>
    static Shot& Fire(PlayerSkill& weapon, std::vector<float> draws = {}) {
        // The script covers this one shot and is emptied straight after, so draws made in later
        // frames are not taken from it. The shot returned is the last one in the list of the
        // living.
        Random::Shared().Script(std::move(draws));
        weapon.Shoot();
        Random::Shared().Script({});
        return *Living<Shot>().at(Living<Shot>().size() - 1);
    }

    /// For draws that are made inside a frame, among those of everything else.
    static void DrawMiddles() { Random::Shared().Script(std::vector(1000, 0.5f)); }
};

// Rockets

TEST_F(GadgetWeaponsTest, AFireworkStartsHarmlessAndItsBlastSparesWhatItHitInFlight) {
    Stage(HeroSkill::Firework);
    const Enemy& struck = SpawnDummy({3, 0});
    const Enemy& beside = SpawnDummy({3, 1.8f});
    const Enemy& beyond = SpawnDummy({5.5f, 0});
    const EntityRef<FireWorksBullet> rocket = &Fire<FireWorksBullet>(Hold(HeroSkill::Firework));
    Step(5);
    EXPECT_FALSE(rocket->Collision);

    ASSERT_TRUE(RunUntil([&] { return Hurt(struck) > 0; }));
    Step(5);
    // Five frames after the hit the neighbour is still unhurt, so the blast comes later than the
    // impact.
    EXPECT_EQ(Hurt(beside), 0);
    RunFor(0.7f);
    // Contact is made at 3 less both radii. The rocket then flies on for 0.4, a tenth of a second
    // at speed 4, before it stops to blast.
    EXPECT_NEAR(rocket->Position().x, 3 - 0.25f - struck.Size() + 0.4f, 0.15f);
    // One hit only: the blast leaves out the monster that the rocket struck in flight, while the
    // neighbour 1.8 away is hurt.
    EXPECT_EQ(Hurt(struck), hit);
    EXPECT_EQ(Hurt(beside), hit);
    EXPECT_EQ(Hurt(beyond), 0);
    RunFor(0.2f);
    EXPECT_FALSE(rocket);
}

TEST_F(GadgetWeaponsTest, ARocketThatHitsAsItsFlightEndsBlastsOnce) {
    // In 0.65 s at speed 4 the rocket covers 2.6, which brings it to the dummy just as its flight
    // runs out. Both events call for a blast.
    Stage(HeroSkill::Firework, {{"flyTime", "0.65"}, {"explosionRange", "0"}});
    const Enemy& struck = SpawnDummy({3, 0});
    const auto& rocket = Fire<FireWorksBullet>(Hold(HeroSkill::Firework));
    ASSERT_TRUE(RunUntil([&] { return rocket.Speed() == 0; }));
    EXPECT_EQ(Hurt(struck), hit);
    EXPECT_EQ(rocket.GetNode().Get("root/ani").LocalScale(), Vector3(1));  // no range, yet a number
    RunFor(0.8f);                                                          // a second blast would start this time again
    EXPECT_TRUE(rocket.Destroyed());
}

TEST_F(GadgetWeaponsTest, TheCannonHitsItsTargetTwiceAndRingsItsBlastWithSparks) {
    // Without speed the rocket stays where Place puts it, and the long flight time leaves the
    // blast to the hit alone.
    Stage(HeroSkill::Firework, {{"flySpeed", "0"}, {"flyTime", "5"}});
    Enemy& struck = SpawnDummy({0, -5});
    const Enemy& onTheRim = SpawnDummy({2, -1.1f});  // the blast's radius is 3
    PlayerSkill& cannon = Hold(HeroSkill::RoyalSaluteCannon);
    auto& rocket = Fire<RoyalSaluteCannonBullet>(cannon);
    Place(rocket, {2, 2});
    Place(struck, {2, 2.25f});
    Step(15);
    EXPECT_EQ(Hurt(struck), hit);

    // The sparks draw their direction inside a coming frame, so the script has to be in place
    // before the steps.
    DrawMiddles();  // the first spark goes straight down
    Step(3);
    // Unlike the firework, the cannon does not spare the monster it struck: impact and blast count
    // 30 each.
    EXPECT_EQ(Hurt(struck), 2 * hit);
    // 3.1 below the rocket and outside the blast. The 5 comes from the spark that flies straight
    // down; the blast would have taken 30.
    EXPECT_EQ(Hurt(onTheRim), 5);
    const auto sparks = Living<RoyalFireWorks>();
    ASSERT_EQ(sparks.size(), 5u);
    // Five sparks share the full turn: 360 / 5 = 72.
    EXPECT_NEAR(Turn(sparks[0]->Position() - rocket.Position(), sparks[1]->Position() - rocket.Position()), 72, 0.1f);
    RunFor(1.4f);
    EXPECT_TRUE(Living<Bullet>().empty());
}

TEST_F(GadgetWeaponsTest, ARowThatDoesNotAskForTheNearestSendsRocketsAtAnyMonsterInRange) {
    Stage(HeroSkill::Firework, {{"findCloest", "false"}});
    for (const Vector2& place : {Vector2(2, 0), Vector2(-5, 0), Vector2(0, 7)}) SpawnDummy(place);
    PlayerSkill& weapon = Hold(HeroSkill::Firework);
    // The draws 0 and 1 pick the first and the last monster in range. The one at distance 7 lies
    // beyond the range of 6; if it counted, the draw of 1 would send the rocket upward.
    EXPECT_TRUE(Near(Fire<FireWorksBullet>(weapon, {0}).direction, right));
    EXPECT_TRUE(Near(Fire<FireWorksBullet>(weapon, {1}).direction, -right));
}

TEST_F(GadgetWeaponsTest, AClearedRocketNeverBlasts) {
    Stage(HeroSkill::Firework, {{"flyTime", "0.05"}});
    Fire<RoyalSaluteCannonBullet>(Hold(HeroSkill::RoyalSaluteCannon));
    // Eight frames are 0.125 s, so the flight of 0.05 s is over when the field is cleared. A blast
    // still to come would leave sparks among the living bullets.
    Step(8);
    Entities().ClearAll(true, true);
    RunFor(0.3f);
    EXPECT_TRUE(Living<Bullet>().empty());
}

// Mines and robots

TEST_F(GadgetWeaponsTest, AMineHurtsOnlyByItsBlastWhichGrowsTwiceWithItsSize) {
    // Adds half to the bullet size, and the blast takes it twice: 1 x 1.5 x 1.5 = 2.25, which lies
    // between the dummies at 2.2 and 2.3.
    SetTalent(EEvolutionAtt::BulletSize, 50);
    Stage(HeroSkill::Mine, {{"explosionRange", "1"}, {"attackRange", "4"}, {"flyTime", "100"}});
    Enemy& walker = SpawnDummy({0, 4.5f});
    const Enemy& inside = SpawnDummy({2.2f, 4});  // 1 x 1.5 x 1.5
    const Enemy& outside = SpawnDummy({-2.3f, 4});
    // Draw 0 leaves the direction straight up, draw 1 takes the whole range of 4.
    const auto& mine = Fire<MineBullet>(Hold(HeroSkill::Mine), {0, 1});
    EXPECT_TRUE(Near(mine.Position(), Vector3(0, 4, 0)));
    RunFor(1);
    EXPECT_EQ(Hurt(walker), 0);

    // Half a unit away the walker did not set the mine off; at 0.3 it does. The countdown of 0.3 s
    // is 19.2 frames, so the blast falls in the 20th frame after the one that noticed him, the
    // 21st in all.
    Place(walker, {0, 4.3f});
    Step(20);
    EXPECT_EQ(Hurt(walker), 0);
    Step();
    EXPECT_EQ(Hurt(walker), hit);
    RunFor(1.3f);
    // The spent mine stays for its smoke, and only then is it destroyed.
    EXPECT_FALSE(mine.Destroyed());
    Step(3);
    EXPECT_TRUE(mine.Destroyed());
    EXPECT_EQ(Hurt(inside), hit);
    EXPECT_EQ(Hurt(outside), 0);
    // The walker and the dummy inside, 30 each.
    EXPECT_EQ(Record().hurtList.Get(HeroSkill::Mine), 2 * hit);
}

TEST_F(GadgetWeaponsTest, FiveMinesAreTheMostUntilTheyAreSpentOrCleared) {
    // A range far beyond the field, so that the places drawn have to be brought back inside its
    // edges.
    Stage(HeroSkill::Mine, {{"attackRange", "1000"}});
    PlayerSkill& weapon = Hold(HeroSkill::Mine);
    // Fires seven times and returns how many mines were added, which shows the limit without
    // knowing how many lay there before.
    const auto laySeven = [&] {
        const size_t before = Living<MineBullet>().size();
        for (int i = 0; i < 7; ++i) weapon.Shoot();
        return Living<MineBullet>().size() - before;
    };
    EXPECT_EQ(laySeven(), 5u);
    for (const MineBullet* mine : Living<MineBullet>()) {
        EXPECT_LE(std::abs(mine->Position().x), 6.1f);
        EXPECT_LE(std::abs(mine->Position().y), 9.8f);
    }
    RunFor(3.5f);  // 2 of waiting, 0.3 of countdown, and most of the smoke
    // A mine that is still smoking keeps its place among the five, so nothing new can be laid
    // until the smoke is gone.
    EXPECT_EQ(laySeven(), 0u);
    RunFor(0.2f);
    EXPECT_EQ(laySeven(), 5u);
    Entities().ClearAll(true, true);
    EXPECT_EQ(laySeven(), 5u);
}

TEST_F(GadgetWeaponsTest, ARobotPrefersABossToAnEliteToTheRestAndOutlivesItsWeapon) {
    // A small blast, so that each robot hurts its own target and none of the others.
    Stage(HeroSkill::Mine, {{"explosionRange", "1"}});
    const Enemy& common = SpawnDummy({0, 3});
    PlayerSkill& weapon = Hold(HeroSkill::ExplodRobot);
    Fire<ExplodRobotBullet>(weapon);
    // Each higher rank appears farther away, at 4 and then 5 against the common dummy's 3. A
    // choice by distance would send all three robots to the first.
    const Enemy& elite = SpawnMonster(dummyElite, {-4, 0});
    Step();
    Fire<ExplodRobotBullet>(weapon);
    const Enemy& boss = SpawnMonster(dummyBoss, {5, 0});
    Step();
    Fire<ExplodRobotBullet>(weapon);

    Hero().UnloadAllSkill();
    RunFor(1.8f);
    for (const Enemy* monster : {&common, &elite, &boss}) EXPECT_EQ(Hurt(*monster), hit);
}

TEST_F(GadgetWeaponsTest, ARobotWalksToWhereItsTargetDiedAndThenChoosesAgain) {
    Stage(HeroSkill::Mine, {{"flyTime", "10"}});
    Enemy& first = SpawnMonster(dummyElite, {4, 0});
    const Enemy& second = SpawnDummy({0, 4});
    PlayerSkill& weapon = Hold(HeroSkill::ExplodRobot);
    // The positions are set again after the step in Hold, because the frame count below needs a
    // distance of exactly 4.
    PlaceHero({0, 0});
    Place(first, {4, 0});
    const auto& robot = Fire<ExplodRobotBullet>(weapon);
    Kill(first);
    // 4 units at 1/16 per frame take 64 frames. After 63 the robot is still heading for the place
    // of death.
    Step(63);
    EXPECT_EQ(robot.direction, right);
    Step(2);  // the first of these ends exactly on the spot
    // From (4, 0) toward (0, 4) the way leads up and to the left, at 135 degrees.
    EXPECT_NEAR(Turn(right, robot.direction), 135, 0.1f);
    RunFor(2);
    EXPECT_EQ(Hurt(second), hit);
}

TEST_F(GadgetWeaponsTest, TheRobotWeaponBeepsOnceABurstEvenWhenItsFiveRobotsAreOut) {
    // The shots are further apart than the beep is long, so that a beep for each would be heard.
    Stage(HeroSkill::Mine, {{"attackCnt", "3"}, {"attackSpeed", "0.25"}, {"flySpeed", "0"}, {"flyTime", "100"}});
    PlayerSkill& weapon = Hold(HeroSkill::ExplodRobot);
    // The second burst finds three robots and adds only two, the third adds none, yet each burst
    // beeps once.
    for (const auto& [robots, beeps] : {std::pair(3u, 1), std::pair(5u, 2), std::pair(5u, 3)}) {
        weapon.cd = weapon.MaxCD;
        RunFor(1);
        EXPECT_EQ(Living<ExplodRobotBullet>().size(), robots);
        EXPECT_EQ(ports.sound.playCounts["beep"], beeps);
    }
}

// Hives

TEST_F(GadgetWeaponsTest, AHiveHitsAgainAfterEveryBounceAndBreaksAtTheFifthWall) {
    // One penetration would normally allow a single hit; each bounce gives the hive a new one. It
    // meets the dummy on its way out and after each of four bounces, five times in all, before the
    // fifth wall breaks it.
    Stage(HeroSkill::Honeycomb, {{"flyTime", "100"}, {"flySpeed", "16"}, {"penetrateNum", "1"}});
    const Enemy& target = SpawnDummy({2, 0});
    PlayerSkill& weapon = Hold(HeroSkill::Honeycomb);
    const auto& hive = Fire<HoneycombBullet>(weapon);
    ASSERT_TRUE(RunUntil([&] { return hive.Destroyed(); }));
    EXPECT_EQ(Hurt(target), 5 * hit);

    // The later shots of a burst fly at random: 0.75 of the range from -180 to 180 is 90.
    // OneAttackComplete ends the burst, and the next shot aims at the monster again.
    EXPECT_NEAR(Turn(right, Fire<HoneycombBullet>(weapon, {0.75f}).direction), 90, 0.1f);
    weapon.OneAttackComplete();
    EXPECT_TRUE(Near(Fire<HoneycombBullet>(weapon).direction, right));
}

TEST_F(GadgetWeaponsTest, BeesLeaveInACrossAndFlyOnWhenTheirHiveIsDropped) {
    Stage(HeroSkill::Honeycomb, {{"flyTime", "8"}, {"flySpeed", "0"}});
    Fire<SuperHoneycombBullet>(Hold(HeroSkill::SuperHoneycomb));
    Step(6 * 20);  // the sixth bee is due in the next frame
    Hero().UnloadAllSkill();
    Step(2);
    EXPECT_TRUE(Living<SuperHoneycombBullet>().empty());

    const auto bees = Living<SuperHoneycombBee>();
    // Turns relative to the first bee. After four quarters the fifth bee takes the second one's
    // direction, not the first one's.
    const float turns[] = {0, 90, 180, 270, 90};
    ASSERT_EQ(bees.size(), std::size(turns));
    for (size_t i = 0; i < bees.size(); ++i) {
        EXPECT_TRUE(Near(bees[i]->direction, Rotated(bees[0]->direction, turns[i]))) << i;
    }
    // Speed and life are the bee's own: the hive stands still and was given 8 seconds.
    EXPECT_EQ(bees[0]->Speed(), 5);
    EXPECT_EQ(bees[0]->LifeTime(), 2);
}

TEST_F(GadgetWeaponsTest, ABeeStingsTwiceAtDoubleAttackThoughItsHivePiercesWithoutEnd) {
    Stage(HeroSkill::Honeycomb, {{"flyTime", "8"}, {"flySpeed", "0"}});
    const Enemy* row[] = {&SpawnDummy({0, 2}), &SpawnDummy({0, 3.5f}), &SpawnDummy({0, 5})};
    Fire<SuperHoneycombBullet>(Hold(HeroSkill::SuperHoneycomb));
    DrawMiddles();  // the first bee goes straight up
    RunFor(2);
    // Twice the attack of 10. Two stings use the bee up, so the third dummy in the row is unhurt,
    // although the hive's row allows 99 penetrations.
    EXPECT_EQ(Hurt(*row[0]), 20);
    EXPECT_EQ(Hurt(*row[1]), 20);
    EXPECT_EQ(Hurt(*row[2]), 0);
}

// Orbs

TEST_F(GadgetWeaponsTest, AnOrbWithoutATargetRunsOneBentCurveAtNoMoreThanTopSpeed) {
    Stage(HeroSkill::EnergyShot, {{"flySpeed", "50"}});
    // Straight up to the end of its range, with the control point halfway and 4 to the left.
    const auto& orb = Fire<EnergyShotBullet>(Hold(HeroSkill::EnergyShot), {0, 1, 0.5f, 1, 1});
    Step();
    // The row asks for a speed of 50, but the first frame covers only what a speed of 10 allows.
    EXPECT_NEAR(Length(orb.Position()), 10 * frameSeconds, 0.005f);
    float leftmost = 0;
    ASSERT_TRUE(RunUntil([&] {
        leftmost = std::min(leftmost, orb.Position().x);
        return orb.Destroyed();
    }));
    // A quadratic curve gives its control point a weight of 2t(1 - t), at most one half. With the
    // control point 4 to the left, the orb strays 2 at the middle.
    EXPECT_NEAR(leftmost, -2, 0.01f);
    EXPECT_TRUE(Near(orb.Position(), Vector3(0, 6, 0)));
}

TEST_F(GadgetWeaponsTest, AnOrbFollowsItsTargetAndSeeksADeadOneWhereItFell) {
    Stage(HeroSkill::EnergyShot, {{"flyTime", "20"}, {"penetrateNum", "1"}});
    Enemy& target = SpawnDummy({4, 0});
    PlayerSkill& weapon = Hold(HeroSkill::EnergyShot);
    Fire<EnergyShotBullet>(weapon);
    Step(10);
    // Moved to another side in mid-flight: only an orb that keeps following can still hit.
    Place(target, {0, -5.5f});
    ASSERT_TRUE(RunUntil([] { return Living<EnergyShotBullet>().empty(); }));
    EXPECT_EQ(Hurt(target), hit);

    // Slow enough for the target to die and leave the field while the orb is on its way.
    weapon.FlySpeed = 2;
    const auto& orb = Fire<EnergyShotBullet>(weapon);
    const EntityRef<Enemy> body = &target;
    Kill(target);
    ASSERT_TRUE(RunUntil([&] { return !body; }));
    // The pool returns the same object at (0, 6). An orb that merely kept a pointer would turn to
    // the newcomer; it must end at (0, -5.5) instead.
    ASSERT_EQ(&SpawnDummy({0, 6}), &target);  // the same object, as another monster
    ASSERT_TRUE(RunUntil([&] { return orb.Destroyed(); }));
    EXPECT_TRUE(Near(orb.Position(), Vector3(0, -5.5f, 0)));
}

TEST_F(GadgetWeaponsTest, AMissilesBlastLastsOnePassAndHitsItsTargetAgain) {
    Stage(HeroSkill::EnergyShot, {{"flyTime", "20"}, {"penetrateNum", "1"}});
    const Enemy& struck = SpawnDummy({4, 0});
    Enemy& near = SpawnDummy({-6, 6});
    Enemy& late = SpawnDummy({-6, -6});
    const auto& missile = Fire<SuperMissileBullet>(Hold(HeroSkill::SuperMissile));
    ASSERT_TRUE(RunUntil([&] { return Hurt(struck) > 0; }));
    const Vector2 spot(missile.Position());
    const Vector2 away = Normalized(spot - Vector2(struck.Position()));
    // On the far side of the missile from its target, at the edge of the blast range of 2, and
    // placed before the one frame in which the blast hurts.
    Place(near, spot + 2.1f * away);
    Step();
    // Well within range but a frame later, so it must lose nothing.
    Place(late, spot + Rotated(away, 90) * 1.5f);
    RunFor(0.4f);
    EXPECT_EQ(Vector2(missile.Position()), spot);
    // 30 from the impact and 1 from the blast, which does not spare the target.
    EXPECT_EQ(Hurt(struck), hit + 1);
    EXPECT_EQ(Hurt(near), 1);
    EXPECT_EQ(Hurt(late), 0);
    RunFor(0.1f);
    EXPECT_TRUE(missile.Destroyed());
}

// Waves

TEST_F(GadgetWeaponsTest, WavesPierceEverythingAndFanOutRoundTheFirstByTheSizeOfTheBurst) {
    // Waves ignore the single penetration in the row: all three dummies in line are hit once.
    Stage(HeroSkill::ShockWave, {{"attackCnt", "4"}, {"penetrateNum", "1"}});
    const Enemy* row[] = {&SpawnDummy({2, 0}), &SpawnDummy({4, 0}), &SpawnDummy({6, 0})};
    PlayerSkill& shock = Hold(HeroSkill::ShockWave);
    Fire<ShockWaveBullet>(shock);
    RunFor(2);
    for (const Enemy* monster : row) EXPECT_EQ(Hurt(*monster), hit);
    // The first wave sets the middle line and a later one is drawn to either side of it. For a
    // burst of four, draw 1 gives the outer edge at 19.5 degrees; the light wave spreads twice as
    // far, so draw 0 gives -39.
    EXPECT_NEAR(Turn(right, Fire<ShockWaveBullet>(shock, {1}).direction), 19.5f, 0.01f);

    PlayerSkill& light = Hold(HeroSkill::LightWave);
    // One and a half times the row's size of 0.25.
    EXPECT_EQ(Fire<LightWaveBullet>(light).Size(), 0.375f);
    EXPECT_NEAR(Turn(right, Fire<LightWaveBullet>(light, {0}).direction), -39, 0.01f);
}

// Pellets

TEST_F(GadgetWeaponsTest, ThePelletsOfABurstChooseDifferentMonsters) {
    Stage(HeroSkill::Slingshot);
    SpawnDummy({2, 0});
    SpawnDummy({-4, 0});
    PlayerSkill& weapon = Hold(HeroSkill::Slingshot);
    EXPECT_TRUE(Near(Fire<SlingshotBullet>(weapon).direction, right));
    EXPECT_TRUE(Near(Fire<SlingshotBullet>(weapon).direction, -right));
    // Both monsters have been chosen, so the third pellet flies in a drawn direction.
    // OneAttackComplete forgets the choices, and the nearest is taken again.
    EXPECT_TRUE(Near(Fire<SlingshotBullet>(weapon, {0}).direction, Vector3(0, 1, 0)));
    weapon.OneAttackComplete();
    EXPECT_TRUE(Near(Fire<SlingshotBullet>(weapon).direction, right));
}

TEST_F(GadgetWeaponsTest, APelletSpringsBackUntilHitsAndWallsHaveUsedItUp) {
    Stage(HeroSkill::Slingshot, {{"flyTime", "100"}});
    Enemy& target = SpawnDummy({2, 0});
    PlayerSkill& weapon = Hold(HeroSkill::Slingshot);
    weapon.SpringbackCnt = 1;
    auto& pellet = Fire<SlingshotBullet>(weapon);
    ASSERT_TRUE(RunUntil([&] { return Hurt(target) > 0; }));
    // The pellet turns back from the monster, but 20 to 60 degrees off its old path. The spare
    // hundredth is for rounding.
    EXPECT_NEAR(AngleBetween(-right, pellet.direction), 40, 20.01f);

    // Out of the pellet's way, so that the second count can only come from an edge.
    Place(target, {-6, 9});
    ASSERT_TRUE(RunUntil([&] { return pellet.hitCnt == 2; }));  // an edge
    Place(target, {0, 3});
    for (int i = 0; i < 2; ++i) {
        Place(pellet, {0, 3});
        Step();
    }
    // One hit, one edge and two more hits: edges and monsters draw on the same allowance, which is
    // spent after the fourth.
    EXPECT_EQ(Hurt(target), 3 * hit);
    EXPECT_TRUE(pellet.Destroyed());
}

TEST_F(GadgetWeaponsTest, ASuperPelletSplitsOnceTowardTwoOtherMonsters) {
    Stage(HeroSkill::Slingshot, {{"flyTime", "100"}});
    // Dies of the first hit, which leaves the two others as the only targets for the split.
    const Enemy& first = SpawnDummy({2, 0}, 1);
    const Enemy& above = SpawnDummy({2, 3});
    const Enemy& below = SpawnDummy({2, -4});
    Fire<SuperSlingshotBullet>(Hold(HeroSkill::SuperSlingshot));
    ASSERT_TRUE(RunUntil([&] { return first.Destroyed(); }));
    const auto pellets = Living<SuperSlingshotBullet>();
    // The original pellet comes first, followed by the two it split off, each already aimed at a
    // different monster.
    ASSERT_EQ(pellets.size(), 3u);
    EXPECT_LT(AngleBetween(pellets[1]->direction, above.Position() - pellets[1]->Position()), 0.1f);
    EXPECT_LT(AngleBetween(pellets[2]->direction, below.Position() - pellets[2]->Position()), 0.1f);

    // The wait is meant to fail: in five seconds of further hits there are never more than three
    // pellets, so neither the original nor its parts split again.
    EXPECT_FALSE(RunUntil([] { return Living<SuperSlingshotBullet>().size() > 3; }, 5));
    EXPECT_GT(Hurt(above), 0);
    EXPECT_GT(Hurt(below), 0);
}

}  // namespace
}  // namespace horde
