/*
 * Runs the spell weapons in a simulated arena and checks where their shots go, whom they hurt, and
 * when they end. A typical test writes its table row, enters the arena, places dummies, gives the
 * weapon, lets a counted number of frames pass, and then reads the living shots and the damage on
 * the dummies. The row is filed under the basic weapon even when its super is the one given.
 * Scripted draws from the shared random source fix the headings that would otherwise vary. Several
 * tests clear or destroy a shot and fire again, because a reused object must carry nothing over
 * from its former use.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "framework/GameConfig.h"
#include "framework/Util.h"
#include "weapons/WeaponFixture.h"
#include "weapons/levelup/Bumerang.h"
#include "weapons/levelup/Laser.h"
#include "weapons/levelup/Owl.h"
#include "weapons/levelup/Snowman.h"
#include "weapons/levelup/ThunderCode.h"
#include "weapons/levelup/WoodenBow.h"

namespace horde {
namespace {

/// Snowmen, lightning, boomerangs, arrows, lasers and owls, on rows of the test's own.
class SpellWeaponsTest : public WeaponFixture {
protected:
    SpellWeaponsTest() {
        // A power of two, so sums of frames are exact in binary: 25 frames are exactly 0.78125 s,
        // and expectations can name the very frame of an event.
        frameSeconds = 1.0f / 32;
        // Cells for a row whose test does not set its own. The cooldown of 100 s means that a
        // weapon fires one burst in a short test, unless the test shortens it or sets cd to MaxCD.
        usualCells = {
            {"size", "[0.2,1]"}, {"cd", "100"}, {"attackCnt", "1"}, {"magnification", "1"}, {"attackRange", "5"}};
    }

    /// Dummies that the searches already know of.
    std::vector<Enemy*> Dummies(const std::vector<Vector2>& places) {
        // The pointers keep the order of the places, which the expected lists of hits rely on. The
        // step comes after the last spawn, so one frame has already passed when the test gives its
        // weapon.
        std::vector<Enemy*> dummies;
        for (const Vector2& place : places) dummies.push_back(&SpawnDummy(place));
        Step();
        return dummies;
    }

    // Hits measures damage rather than counting blows, so a chain link that strikes with twice the
    // attack adds 2. Rounding hides small float errors, but would also hide a part of a hit.
    static std::vector<int> HitsOnEach(const std::vector<Enemy*>& dummies) {
        std::vector<int> hits;
        for (const Enemy* dummy : dummies) hits.push_back(RoundToInt(Hits(*dummy)));
        return hits;
    }

    /// 0 to 360, counter-clockwise from straight up.
    static float HeadingOf(Vector3 direction) { return Util::GetTargetAngle({}, direction); }

    /// Fires a ready laser's one beam to the left. A super's then turns counter-clockwise.
    static void FireLeft(PlayerSkill& laser) {
        // With one beam the sector is the whole circle, so a share of 0.25 is 0.25 x 360 = 90
        // degrees, which is left when counting counter-clockwise from up. A spread of 0.5 is the
        // middle and leaves that heading as it is.
        Random::Shared().Script({0.25f, 0.5f, 0});  // the sector, the spread, the way round
        // Ticking by zero fires the beam without letting time pass, so the frames that follow
        // count from the shot itself.
        laser.Tick(0);
    }

    /// Some sound loops that is not the music.
    bool Hums() const {
        return std::ranges::any_of(ports.sound.loops,
                                   [](const auto& loop) { return loop.second.find("music") == std::string::npos; });
    }
};

// The hero walks off after the first frame, yet the pools must lie 3 from the origin, not from
// him. The last of the four throws leaves at 0.375 s and flies 3 / 6 = 0.5 s, so one second is
// enough for it to land. Dividing a heading by 90 gives the quarter, which must equal the index of
// the throw.
TEST_F(SpellWeaponsTest, SnowmenLandOneInEachSectorRoundThePlaceOfTheFirstThrow) {
    SetRows(HeroSkill::Snowman, {{"attackCnt", "4"},
                                 {"attackSpeed", "0.125"},
                                 {"attackRange", "3"},
                                 {"flySpeed", "6"},
                                 {"explosionRangeTime", "5"}});
    EnterArena();
    GiveWeapon(HeroSkill::Snowman);
    Step();
    PlaceHero({4, 4});
    RunFor(1);
    const std::vector<Snowman*> pools = Living<Snowman>();
    ASSERT_EQ(pools.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(Length(pools[k]->Position()), 3, 0.001f);
        EXPECT_EQ(FloorToInt(HeadingOf(pools[k]->Position()) / 90), k);
    }
}

TEST_F(SpellWeaponsTest, OverlappingPoolsHurtOnceATickUntilTheyVanishOrAreCleared) {
    // Three pools cover the dummy from 0.75 s to 2.25 s, so the ticks at 1, 1.5 and 2 s hurt.
    SetRows(HeroSkill::Snowman, {{"attackCnt", "3"},
                                 {"attackRange", "0.75"},
                                 {"flySpeed", "1"},
                                 {"explosionRange", "3"},
                                 {"explosionRangeTime", "1.5"}});
    EnterArena();
    // Each pool lands 0.75 from the hero, whatever its direction. The first dummy is therefore
    // 1.25 to 2.75 from a pool's middle, inside the radius of 3, and the second is 3.25 to 4.75
    // away, outside it.
    const auto dummies = Dummies({{2, 0}, {4, 0}});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::ColdSnowman);
    RunFor(3);
    EXPECT_EQ(HitsOnEach(dummies), (std::vector{3, 0}));
    EXPECT_TRUE(Living<Snowman>().empty());

    // A full cooldown makes the next burst due at once. The clearing then comes at about 0.875 s,
    // after the landing at 0.75 s but before the first tick at 1 s, so a tick left running would
    // hurt the new dummy.
    weapon.cd = weapon.MaxCD;
    RunFor(0.875f);
    Entities().ClearAll(true, true);
    const auto later = Dummies({{2, 0}});
    RunFor(1);
    EXPECT_EQ(Hits(*later[0]), 0);
}

TEST_F(SpellWeaponsTest, APoolClearedWhileItVanishesDoesNotEndItsNextUse) {
    SetRows(HeroSkill::Snowman, {{"explosionRangeTime", "0.25"}});  // without a speed it lands at once
    EnterArena();
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Snowman);
    Step();
    const Snowman* first = Living<Snowman>().at(0);
    // A scale below 1 shows that the pool has begun to shrink, so the clearing interrupts the
    // vanishing halfway.
    ASSERT_TRUE(RunUntil([&] { return first->GetNode().Get("root/aniRoot").LocalScale().x < 1; }));
    Entities().ClearAll(true, true);
    // The long life rules out a natural end within the half second that follows. Only a remainder
    // of the first vanishing could then shrink or remove the pool, and the pointer comparison
    // proves that the same object is in use.
    weapon.ExistTime = 5;
    weapon.Shoot();
    RunFor(0.5f);
    ASSERT_EQ(Living<Snowman>().size(), 1u);
    EXPECT_EQ(Living<Snowman>()[0], first);
    EXPECT_EQ(first->GetNode().Get("root/aniRoot").LocalScale().x, 1);
}

// The stun chance is 0.1 a level, 0.3 at level 3, and is then raised to 1 so that the stun no
// longer depends on a draw. The two debuff checks, about 0.91 s and 1.16 s after the shot, enclose
// the moment at which the stun ends.
TEST_F(SpellWeaponsTest, ABoltStrikesOneMonsterAndItsStunChanceGrowsWithEachLevel) {
    SetRows(HeroSkill::ThunderCode);
    EnterArena();
    const auto dummies = Dummies({{2, 0}, {-4, 0}});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::ThunderCode, 3);
    EXPECT_FLOAT_EQ(weapon.VertigoProbability, 0.3f);
    weapon.VertigoProbability = 1;
    Step();
    EXPECT_EQ(HitsOnEach(dummies), (std::vector{1, 0}));
    ASSERT_EQ(Living<ThunderCodeBullet>().size(), 1u);
    EXPECT_NEAR(Living<ThunderCodeBullet>()[0]->GetNode().Position().x, 2, 0.01f);
    RunFor(0.875f);
    EXPECT_TRUE(dummies[0]->HasDebuff(EDeBuffType::Vertigo));
    EXPECT_TRUE(Living<ThunderCodeBullet>().empty());
    RunFor(0.25f);
    EXPECT_FALSE(dummies[0]->HasDebuff(EDeBuffType::Vertigo));
}

TEST_F(SpellWeaponsTest, AChainMakesFiveLinksAndForgetsNobodyWhenItsBoltIsReused) {
    SetRows(HeroSkill::ThunderCode);
    EnterArena();
    // The gaps widen, so a link that forgot the monster behind it would turn back.
    const auto line = Dummies({{0, -4}, {0, -3}, {0, -1.75f}, {0, 0}, {0, 2}, {0, 4.5f}, {0, 7.25f}});
    // From here the lowest dummy is the nearest, about 3.16 away against 3.61 for the next, so the
    // chain starts at the end of the line and can run in one direction.
    PlaceHero({3, -5});
    Step();
    PlayerSkill& weapon = GiveWeapon(HeroSkill::ArcElectricity);
    Step();
    // Advancing the bolt by hand brings out its first link. The bolt is destroyed right after, so
    // the other links must come without it.
    Living<ArcElectricityBullet>().at(0)->Logic(0.125f);
    Living<ArcElectricityBullet>().at(0)->Destroy();
    // The second bolt falls where the hero stands, as its range is 0. The nearest dummy is about
    // 6.6 away, beyond a link's 3, so this bolt adds no damage of its own and merely puts the
    // object to use again while the first chain runs.
    PlaceHero({-6, 10});
    weapon.AttackRange = 0;
    weapon.cd = weapon.MaxCD;
    RunFor(2);
    // The bolt hurts the first dummy for 1, five links hurt the next five for 2 each, and the
    // seventh is left over although it is within a link's reach of the sixth.
    EXPECT_EQ(HitsOnEach(line), (std::vector{1, 2, 2, 2, 2, 2, 0}));
    EXPECT_TRUE(Living<Lightning>().empty());
}

TEST_F(SpellWeaponsTest, ALinkOfAChainStunsWhatItHurtsAtItsOwnChance) {
    SetRows(HeroSkill::ThunderCode);
    EnterArena();
    const auto dummies = Dummies({{2, 0}, {4, 0}});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::ArcElectricity);
    weapon.VertigoProbability = 0.5f;
    Step();
    // Scripted after the step in which the bolt strikes, so that the draw is left for the link and
    // not spent on the bolt's own stun.
    Random::Shared().Script({0.5f});  // a draw equal to the chance still stuns
    Living<ArcElectricityBullet>().at(0)->Logic(0.125f);
    Random::Shared().Script({});
    EXPECT_EQ(RoundToInt(Hits(*dummies[1])), 2);
    EXPECT_TRUE(dummies[1]->HasDebuff(EDeBuffType::Vertigo));
}

TEST_F(SpellWeaponsTest, TheBoltsOfOneArcBurstPickDifferentMonsters) {
    SetRows(HeroSkill::ThunderCode, {{"attackCnt", "2"}});
    EnterArena();
    // The dummies stand more than 4.9 from one another, beyond a link's 3, so no chain can add
    // damage. The two hits must come from the two bolts, which take the two nearest dummies.
    const auto dummies = Dummies({{2, 0}, {-3, 0}, {0, 4.5f}});
    GiveWeapon(HeroSkill::ArcElectricity);
    RunFor(1);
    EXPECT_EQ(HitsOnEach(dummies), (std::vector{1, 1, 0}));
}

TEST_F(SpellWeaponsTest, ABoltThatMissesHurtsNobodyButAnArcStillChainsFromWhereItFell) {
    SetRows(HeroSkill::ThunderCode, {{"attackRange", "0.5"}});
    EnterArena();
    // A bolt falls within 0.5 of the hero: the first dummy is then 1.5 to 2.5 away, within a link's 3, the second
    // 3.5 to 4.5, and 4.5 from the first.
    const auto dummies = Dummies({{2, 0}, {0, -4}});
    struct Case {
        int weapon;
        int hitsOnFirst;  // in all, so far; a link strikes with twice the attack
    };
    // Damage adds up over both cases, and the first weapon's cooldown of 100 s keeps it from
    // firing again during the second. The arc's bolt itself does nothing; the 2 comes from one
    // link, which finds no further dummy within its reach.
    for (const Case& c : {Case{HeroSkill::ThunderCode, 0}, Case{HeroSkill::ArcElectricity, 2}}) {
        GiveWeapon(c.weapon);
        Step();
        const std::vector<LightningBolt*> bolts = Living<LightningBolt>();
        ASSERT_EQ(bolts.size(), 1u) << c.weapon;
        EXPECT_LE(Length(bolts[0]->Position()), 0.5f) << c.weapon;
        RunFor(1);
        EXPECT_EQ(HitsOnEach(dummies), (std::vector{c.hitsOnFirst, 0})) << c.weapon;
    }
}

TEST_F(SpellWeaponsTest, ABoomerangHangsAtItsTurnAndHitsOnceEachWay) {
    SetRows(HeroSkill::Bumerang, {{"flySpeed", "4"}, {"flyTime", "1"}});
    EnterArena();
    const auto dummies = Dummies({{1.5f, 0}});
    GiveWeapon(HeroSkill::Bumerang);
    // At 4 a second, 25 frames carry it 0.78125 x 4 = 3.125. The same x after 16 more frames shows
    // the pause at the turn.
    Step(25);  // the last frame before 0.8 s
    const EntityRef<BumerangBullet> boomerang = Living<BumerangBullet>().at(0);
    EXPECT_NEAR(boomerang->Position().x, 3.125f, 0.001f);
    EXPECT_FLOAT_EQ(boomerang->LifeTime(), 3.1f);
    Step(16);
    EXPECT_NEAR(boomerang->Position().x, 3.125f, 0.001f);
    EXPECT_EQ(Hits(*dummies[0]), 1);
    Step(20);
    // On the way back it is faster, 1.5 times the row's 4. The run that follows ends at about 3.16
    // s, just past the lifetime of 3.1 s, so the boomerang must be gone by then.
    EXPECT_NEAR(boomerang->Speed(), 6, 0.001f);
    RunFor(1.25f);
    EXPECT_EQ(Hits(*dummies[0]), 2);
    EXPECT_FALSE(boomerang.Living());
}

// A row with three shots gives the super a ring of five, 360 / 5 = 72 degrees apart and starting
// at the dummy on the left: 90, 162, 234, 306, then 378 - 360 = 18. Headings are measured from the
// origin, so a shot thrown from the hero's new place would not fit. The super also shortens the
// cooldown from 100 to 80 and enlarges the size from 0.2 to 0.25.
TEST_F(SpellWeaponsTest, TheSuperBoomerangThrowsARingFromOnePlace) {
    SetRows(HeroSkill::Bumerang, {{"attackCnt", "3"}, {"flySpeed", "4"}});
    EnterArena();
    Dummies({{-3, 0}});
    EXPECT_FLOAT_EQ(GiveWeapon(HeroSkill::SuperBumerang).MaxCD, 80);
    Step();
    PlaceHero({4, 4});
    RunFor(0.625f);
    const auto ring = Living<SuperBumerangBullet>();
    ASSERT_EQ(ring.size(), 5u);
    const float headings[] = {90, 162, 234, 306, 18};
    for (size_t k = 0; k < ring.size(); ++k) EXPECT_NEAR(HeadingOf(ring[k]->Position()), headings[k], 0.1f);
    EXPECT_FLOAT_EQ(ring[0]->Size(), 0.25f);
}

TEST_F(SpellWeaponsTest, AnAfterImageFadesAway) {
    EnterArena();
    // Made directly, without a weapon. The fade shows in the red channel, down to 0.3 after 4
    // frames, and the entity is gone 3 frames later.
    const EntityRef<Entity> ghost = &Entities().CreateEntity("BumerangGhost", {}, nullptr, {2.0f, 30.0f, false, true});
    Step(4);
    EXPECT_FLOAT_EQ(ghost->GetNode().Get("sp").GetComponent<SpriteRenderer>().color.r, 0.3f);
    Step(3);
    EXPECT_FALSE(ghost.Living());
}

TEST_F(SpellWeaponsTest, OnlyTheFirstArrowAimsAndABounceLetsItHitAgain) {
    SetRows(HeroSkill::WoodenBow, {{"attackCnt", "2"}, {"flySpeed", "8"}, {"flyTime", "5"}, {"penetrateNum", "1"}});
    EnterArena();
    const auto dummies = Dummies({{2, 0}});
    GiveWeapon(HeroSkill::WoodenBow);
    Step();
    const auto arrows = Living<WoodenBowBullet>();
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_NEAR(arrows[0]->direction.x, 1, 0.0001f);
    EXPECT_LT(arrows[1]->direction.x, 0.999f);
    // The second arrow has a heading of its own and could hit the dummy too, so it is removed
    // before hits are counted.
    arrows[1]->Destroy();

    ASSERT_TRUE(RunUntil([&] { return arrows[0]->direction.x < 0; }, 1));
    EXPECT_EQ(Hits(*dummies[0]), 1);
    // Left of the hero, the arrow has crossed the dummy's place once more on its way back. Since
    // its penetration is 1, the second hit shows that the turn renewed both its list of victims
    // and its right to hit.
    ASSERT_TRUE(RunUntil([&] { return arrows[0]->Position().x < 0; }, 1));
    EXPECT_EQ(Hits(*dummies[0]), 2);
}

TEST_F(SpellWeaponsTest, ABeamBurnsFourTimesASecondAndFallsSilentAtItsEnd) {
    SetRows(HeroSkill::Laser, {{"collisionStyle", "1"}, {"flyTime", "1"}});
    EnterArena();
    // In order: near, just inside the reach of 5, beyond it, behind the hero, and one unit beside
    // the beam. The first two take hits.
    const auto dummies = Dummies({{-2, 0}, {-4.9f, 0}, {-6, 0}, {2, 0}, {-3, 1}});
    FireLeft(GiveWeapon(HeroSkill::Laser));
    RunFor(0.75f);
    EXPECT_TRUE(Hums());
    RunFor(0.5f);
    // Hits fall every 8 frames, in frames 1, 9, 17 and 25. The next would come in frame 33, after
    // the second is over. Burning and sound end there, while the beam itself stays a little
    // longer.
    EXPECT_EQ(HitsOnEach(dummies), (std::vector{4, 4, 0, 0, 0}));
    EXPECT_FALSE(Hums());
    EXPECT_EQ(Living<LaserBullet>().size(), 1u);
    RunFor(0.375f);
    EXPECT_TRUE(Living<LaserBullet>().empty());
}

TEST_F(SpellWeaponsTest, TheBeamsOfABurstShareTheCircleOutOneSectorEach) {
    SetRows(HeroSkill::Laser, {{"collisionStyle", "1"}, {"attackCnt", "4"}, {"flyTime", "5"}});
    EnterArena();
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Laser);
    // For each beam, the share of its quarter and then the spread.
    Random::Shared().Script({0, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.25f, 0.5f});
    weapon.Tick(0);
    Random::Shared().Script({});
    const auto beams = Living<LaserBullet>();
    const float headings[] = {0, 180, 225, 292.5f};
    ASSERT_EQ(beams.size(), std::size(headings));
    for (size_t k = 0; k < beams.size(); ++k) {
        EXPECT_NEAR(HeadingOf(beams[k]->direction), headings[k], 0.01f) << k;
    }
}

TEST_F(SpellWeaponsTest, ABeamThatIsTakenAwayLeavesNoSoundAndNoTimerBehind) {
    SetRows(HeroSkill::Laser, {{"collisionStyle", "1"}, {"flyTime", "5"}});
    EnterArena();
    const auto dummies = Dummies({{-2, 0}});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Laser);
    FireLeft(weapon);
    Step(30);  // hits in frames 1, 9, 17 and 25
    const EntityRef<LaserBullet> first = Living<LaserBullet>().at(0);
    weapon.LevelUp();
    EXPECT_FALSE(first.Living());
    EXPECT_FALSE(Hums());

    Entities().ClearDestroyedEntity();  // so that the next beam is the same object
    FireLeft(weapon);
    Step(8);
    // Four hits from the first beam and one from the second, in its frame 1. A surviving timer of
    // the first would have struck again in what was to be its frame 33, which lies within these 8
    // frames, and made the total 6.
    EXPECT_EQ(Hits(*dummies[0]), 5);
    EXPECT_TRUE(Hums());
    Entities().ClearAll(true, true);
    EXPECT_FALSE(Hums());
}

TEST_F(SpellWeaponsTest, ASuperBeamSweepsAndItsPictureEndsWithItsHitsOrAtTheWall) {
    SetRows(HeroSkill::Laser, {{"collisionStyle", "1"}, {"flyTime", "5"}});
    EnterArena();
    PlayerSkill& weapon = GiveWeapon(HeroSkill::SuperLaser);
    FireLeft(weapon);
    Step(32);
    const EntityRef<LaserBullet> beam = Living<LaserBullet>().at(0);
    const auto tip = [&] { return beam->GetNode().Get("root/ani/fireworks").Position(); };
    // One second turns the beam from 90 to 110 degrees, 20 degrees a second. Its reach is 5.5, a
    // tenth more than the row's 5, and the picture's tip must lie exactly there.
    EXPECT_NEAR(HeadingOf({beam->HitDir(), 0}), 110, 0.01f);
    EXPECT_NEAR(Distance(tip(), beam->direction * 5.5f), 0, 0.001f);

    weapon.LevelUp();
    // Close to the left wall the picture is cut off at the wall, but the hit box keeps its 2.75,
    // half of the full reach. The beam is the one from before the level-up, which does not remove
    // it as it does the plain laser's.
    PlaceHero({-5, 0});
    Step();
    EXPECT_EQ(Living<LaserBullet>().size(), 1u);
    EXPECT_NEAR(tip().x, GameConfig::MinX, 0.001f);
    EXPECT_FLOAT_EQ(beam->HitRect().y, 2.75f);
}

TEST_F(SpellWeaponsTest, OwlsKeepTheirSpacingRoundTheHeroAndHitOnEveryPass) {
    SetRows(HeroSkill::Owl, {{"attackCnt", "4"}, {"attackRange", "2"}, {"flySpeed", "180"}, {"flyTime", "4"}});
    EnterArena();
    const auto dummies = Dummies({Vector2(1, 1) + Rotated(Vector2(0, 2), 45)});
    GiveWeapon(HeroSkill::Owl);
    Step();
    PlaceHero({1, 1});
    Step(3);
    const auto owls = Living<OwlBullet>();
    ASSERT_EQ(owls.size(), 4u);
    // Four frames at 180 degrees a second are 0.125 x 180 = 22.5 degrees, the frame of the shot
    // included. The owls stand 90 apart round the hero's new place.
    float heading = 22.5f;
    for (const OwlBullet* owl : owls) {
        EXPECT_NEAR(Distance(owl->Position(), Hero().Position() + Rotated(Vector3(0, 2, 0), heading)), 0, 0.001f);
        heading += 90;
    }
    RunFor(4.25f);
    // In 4 s each owl turns 720 degrees, two full rounds, and passes the dummy on the orbit twice:
    // 4 x 2 = 8.
    EXPECT_EQ(Hits(*dummies[0]), 8);
    EXPECT_TRUE(Living<OwlBullet>().empty());
}

/// An owl forgets a monster at each half turn, but only one that it hit more than 0.1 s before.
class OwlRehitTest : public SpellWeaponsTest, public testing::WithParamInterface<std::pair<int, int>> {};

// Forty frames are 2 s. At 900 degrees a second a half turn comes every 0.2 s, which gives 10
// hits. At 1800 it comes after exactly 0.1 s, which is not more than 0.1, so every second one
// counts and there are again 10. At 3600 every third frame counts, 0.15 s apart: frames 1, 4, and
// so on to 40, which are 14.
TEST_P(OwlRehitTest, AMonsterThatTheOwlNeverLeavesIsHitAgainAtAHalfTurnOnlyAfterATenthOfASecond) {
    const auto [degreesASecond, hits] = GetParam();
    frameSeconds = 1.0f / 20;
    SetRows(
        HeroSkill::Owl,
        {{"size", "[1.5]"}, {"attackRange", "0.3"}, {"flySpeed", std::to_string(degreesASecond)}, {"flyTime", "100"}});
    EnterArena();
    const auto dummies = Dummies({{0, 1.2f}});  // always inside the big owl
    GiveWeapon(HeroSkill::Owl);
    Step(40);
    EXPECT_EQ(Hits(*dummies[0]), hits);
}

// Turns of 45, 90 and 180 degrees a frame: a half turn takes 4, 2 and 1 frames of 0.05 s.
INSTANTIATE_TEST_SUITE_P(Speeds, OwlRehitTest,
                         testing::Values(std::pair(900, 10), std::pair(1800, 10), std::pair(3600, 14)));

TEST_F(SpellWeaponsTest, ASlantedOrbitIsTallerThanWideAndItsOwlsFaceTheirWay) {
    SetRows(HeroSkill::Owl, {{"attackCnt", "4"}, {"attackRange", "2"}, {"flyTime", "1"}, {"incline", "true"}});
    EnterArena();
    GiveWeapon(HeroSkill::Owl);
    Step();
    const auto owls = Living<OwlBullet>();
    // The slant stretches the height by the square root of 2: 2 x 1.414 = 2.828, while the width
    // stays 2. The owls at the top and the bottom fly in opposite directions, so one picture is
    // mirrored.
    EXPECT_TRUE(Near(owls.at(0)->Position(), {0, 2.828f, 0}));
    EXPECT_TRUE(Near(owls.at(1)->Position(), {-2, 0, 0}));
    EXPECT_GT(owls.at(0)->GetNode().Get("root/ani").LocalScale().x, 0);
    EXPECT_LT(owls.at(2)->GetNode().Get("root/ani").LocalScale().x, 0);
}

TEST_F(SpellWeaponsTest, ReusedOwlsOfOverlappingBurstsTurnOnlyOnceATick) {
    SetRows(HeroSkill::Owl, {{"cd", "0.5"}, {"attackRange", "2"}, {"flySpeed", "64"}, {"flyTime", "0.75"}});
    EnterArena();
    GiveWeapon(HeroSkill::GroupAttack);
    RunFor(3);
    // Waiting for two owls first and then four stops the run in the very frame in which a second
    // burst begins. Bursts start 0.5 s apart and live 0.75 s, so they overlap.
    ASSERT_TRUE(RunUntil([] { return Living<OwlBullet>().size() == 2; }));
    ASSERT_TRUE(RunUntil([] { return Living<OwlBullet>().size() == 4; }));
    Step(4);
    const auto owls = Living<OwlBullet>();
    // Five frames at 64 / 32 = 2 degrees each make 10. An owl turned twice a tick would be at 20.
    // The two owls of a burst circle in opposite directions, at radii 2 and 2.7.
    EXPECT_NEAR(Distance(owls.at(2)->Position(), Rotated(Vector3(0, 2, 0), 10)), 0, 0.001f);
    EXPECT_NEAR(Distance(owls.at(3)->Position(), Rotated(Vector3(0, 2.7f, 0), -10)), 0, 0.001f);
}

TEST_F(SpellWeaponsTest, AnOwlThatWasLeavingAtALevelUpDoesNotEndItsSuccessor) {
    SetRows(HeroSkill::Owl, {{"attackCnt", "0"}, {"flyTime", "1"}});  // a burst of none is a burst of one
    EnterArena();
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Owl);
    Step();
    const EntityRef<OwlBullet> first = Living<OwlBullet>().at(0);
    // An owl that is leaving no longer collides, so this finds the moment at which its end has
    // begun but is not complete. Any remainder of that would remove the successor within the
    // following half second.
    ASSERT_TRUE(RunUntil([&] { return !first->Collision; }));
    weapon.LevelUp();
    EXPECT_FALSE(first.Living());
    RunFor(0.5f);
    ASSERT_EQ(Living<OwlBullet>().size(), 1u);
    EXPECT_NEAR(Living<OwlBullet>()[0]->Position().y, 5, 0.001f);
}

/// A row may ask for no shots at all. The weapons that share a ring out among their shots then fire one.
class EmptyBurstTest : public SpellWeaponsTest, public testing::WithParamInterface<int> {};

TEST_P(EmptyBurstTest, ABurstOfNoShotsStillFiresOneThatLandsSomewhere) {
    const int id = GetParam();
    const bool super = id / 10000 % 100 == 4;
    // The row belongs to the basic weapon, so a super's id is shifted back by the distance between
    // a super and its basic form, taken here from one such pair.
    SetRows(super ? id - (HeroSkill::RoyalSaluteCannon - HeroSkill::Firework) : id,
            {{"attackCnt", "0"}, {"cd", "0.5"}, {"flySpeed", "90"}, {"explosionRangeTime", "0.3"}, {"flyTime", "0.3"}});
    EnterArena();
    Dummies({{1.5f, 0}, {0, 1.5f}, {-1.5f, 0}, {0, -1.5f}});
    GiveWeapon(id);
    bool fired = false;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        for (const Entity* made : Living<Entity>()) {
            // Skips the hero and the dummies. Sharing a circle among zero shots could yield an
            // infinite or undefined position, and isfinite rejects both.
            if (!dynamic_cast<const WeaponMade*>(made)) continue;
            fired = true;
            const Vector3 at = made->Position();
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "at frame " << frame;
        }
    }
    EXPECT_TRUE(fired);
}

INSTANTIATE_TEST_SUITE_P(Weapons, EmptyBurstTest,
                         testing::Values(HeroSkill::Snowman, HeroSkill::ColdSnowman, HeroSkill::Laser,
                                         HeroSkill::SuperLaser, HeroSkill::Owl, HeroSkill::GroupAttack),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace horde
