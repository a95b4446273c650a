/*
 * Checks the starting weapons shot by shot: when each projectile can first hit, where it is, which
 * way it heads, and what damage and effects it leaves. Tests write a table row, face a dummy, set
 * the hero's equipment bonuses and give the weapon; Watch then advances time and turns the live
 * bullets into sightings that can be compared as lists. Bonuses are mostly set before the weapon
 * is given, because when they take effect is part of what is tested. Later sections cover
 * knock-back, healing, damage over time and magazines, whose state is read from the row of pips.
 */
#include <set>

#include "battle/hero/GameBullet.h"
#include "data/EquipEffects.h"
#include "framework/AppContext.h"
#include "framework/managers/MainEventManager.h"
#include "weapons/WeaponFixture.h"
#include "weapons/starting/Dagger.h"
#include "weapons/starting/HazeBulletGun.h"
#include "weapons/starting/Lightsaber.h"
#include "weapons/starting/SaltedFish.h"
#include "weapons/starting/SniperGun.h"
#include "weapons/starting/WolfTeethStick.h"

namespace horde {
namespace {

using Ints = std::vector<int>;

/// A projectile as it was in the first frame in which it could hit.
struct Sighting {
    int frame;
    int heading;  // whole degrees counter-clockwise from the right, -179 to 180
    Vector3 place;
    std::string clip;
};

int Degrees(Vector3 direction) {
    const int degrees = ToInt(std::round(std::atan2(direction.y, direction.x) * radiansToDegrees));
    // Rounding can turn an angle just above -180 into -180, the same direction as 180. Folding
    // them together gives straight left a single value to compare with.
    return degrees == -180 ? 180 : degrees;
}

template <class T>
std::vector<T> Each(const std::vector<Sighting>& sightings, T Sighting::*field) {
    // Takes one field out of each sighting and keeps their order, so that a whole burst can be
    // compared with one list.
    std::vector<T> values;
    for (const Sighting& sighting : sightings) values.push_back(sighting.*field);
    return values;
}

class StartingWeaponsTest : public WeaponFixture {
protected:
    StartingWeaponsTest() {
        // A power of two, so frame times are exact: 0.25 s is 16 frames, while 0.2 s gives 12,
        // because Watch stops before a frame that would pass the limit.
        frameSeconds = 1.0f / 64;
        // Cells for a row whose test does not set its own. With a magnification of 2 an ordinary
        // hit counts as 2, and the cooldown of 20 s keeps a second burst out of most tests.
        usualCells = {{"size", "[0.2,0.4]"}, {"cd", "20"},      {"attackCnt", "1"},   {"penetrateNum", "1"},
                      {"flyTime", "1"},      {"flySpeed", "4"}, {"attackRange", "7"}, {"magnification", "2"}};
    }

    /// Enters the arena with a dummy for the weapons to find.
    Enemy& EnterFacing(Vector2 place) {
        EnterArena();
        Enemy& target = SpawnDummy(place);
        // Lets one frame pass before the weapon is given, so that its first search can find the
        // dummy.
        Step();
        return target;
    }

    /// Frames count from 1 in each call. A projectile is reported once in a test.
    std::vector<Sighting> Watch(float seconds) {
        std::vector<Sighting> sightings;
        for (int frame = 1; static_cast<float>(frame) * frameSeconds <= seconds; ++frame) {
            Step();
            for (Bullet* shot : Living<Bullet>()) {
                // The order of the two tests matters: a shot that cannot hit yet must not enter
                // the set, or it would go unreported when it can.
                if (!shot->Collision || !seen.insert(shot->EntityId).second) continue;
                sightings.push_back({frame, Degrees(shot->direction), shot->Position(), ClipOf(*shot)});
            }
        }
        return sightings;
    }

    static std::string ClipOf(const Bullet& shot) {
        // A bullet whose animator plays nothing yields an empty name.
        const Clip* clip = shot.GetNode().FindInChildren<Animator>()->CurrentClip();
        return clip ? clip->name : "";
    }

    /// Lit ones as '#' and spent ones as '.'; nothing while the row is hidden.
    static std::string Pips() {
        std::string row;
        for (const Handle<GameBullet>& pip : Hero().bulletCDList) {
            const Node& node = pip->GetNode();
            // A spent pip is told by its red channel being 0. Hidden pips add no character, so a
            // hidden row reads as an empty string.
            if (node.ActiveInHierarchy()) row += node.GetComponent<SpriteRenderer>().color.r > 0 ? '#' : '.';
        }
        return row;
    }

    // Ids of reported projectiles, kept between calls of Watch so that a shot still flying is not
    // reported again.
    std::set<int> seen;
};

// Daggers

TEST_F(StartingWeaponsTest, DaggersWaitTheirTurnThenFanOutAndGrow) {
    SetRows(HeroSkill::Dagger, {{"attackCnt", "2"}, {"collisionStyle", "1"}});
    EnterFacing({6, 0});
    Hero().SetExDagger(1);
    Hero().SetExDaggerThrough(2);
    EXPECT_EQ(GiveWeapon(HeroSkill::Dagger).AttackPenetrate, 3);

    EXPECT_TRUE(Watch(0.25f).empty());
    const std::vector<DaggerBullet*> daggers = Living<DaggerBullet>();
    ASSERT_EQ(daggers.size(), 3u);
    EXPECT_TRUE(Near(daggers[0]->Position(), {0, 0, 0}));

    const std::vector<Sighting> thrown = Watch(0.125f);
    ASSERT_EQ(Each(thrown, &Sighting::heading), (Ints{0, 5, -5}));
    // A delay of 0.03 s is 1.92 frames, so it is over in the second frame.
    EXPECT_EQ(thrown[2].frame - thrown[1].frame, 2);  // 0.03 s
    EXPECT_TRUE(Near(thrown[2].place, {0.2f, 0, 0}));

    const float drawn = daggers[2]->GetNode().Get("root").LocalScale().x;
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 1);
    // The hit box grows with the picture: its height is the row's 0.4 times the scale drawn at
    // that moment.
    EXPECT_FLOAT_EQ(daggers[2]->HitRect().y, 0.4f * drawn);

    // About 1.18 s have passed since the shot, more than the life of 1 s, so daggers whose life
    // had begun with the wait would be gone.
    RunFor(0.8f);  // their second of life began at the throw
    ASSERT_EQ(Living<DaggerBullet>().size(), 3u);
    EXPECT_EQ(daggers[2]->HitRect(), Vector3(0.2f, 0.4f, 0));
}

TEST_F(StartingWeaponsTest, ADaggerClearedWhileItWaitsDoesNotThrowItsNextUse) {
    SetRows(HeroSkill::Dagger);
    EnterFacing({6, 0});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Dagger);
    RunFor(0.2f);
    const DaggerBullet* first = Living<DaggerBullet>().at(0);
    Entities().ClearAll(true, true);
    weapon.Shoot();
    ASSERT_EQ(Living<DaggerBullet>().at(0), first);
    // The wait is longer than 0.24 s. The first use had already waited 0.2 s, so its timer, had it
    // survived, would run out inside this window and throw the dagger early.
    EXPECT_TRUE(Watch(0.24f).empty());
    EXPECT_EQ(Watch(0.1f).size(), 1u);
}

TEST_F(StartingWeaponsTest, TheSuperDaggerIgnoresEquipmentAndPoisonsAllButItsLastVictim) {
    SetRows(HeroSkill::Dagger, {{"penetrateNum", "2"}, {"flySpeed", "8"}});
    const Enemy& pierced = EnterFacing({2, 0});
    const Enemy& last = SpawnDummy({3.5f, 0});
    Hero().SetExDagger(2);
    Hero().SetExDaggerThrough(2);
    GiveWeapon(HeroSkill::SuperDagger);
    // One dagger, not three, although equipment would add two.
    EXPECT_EQ(Watch(1).size(), 1u);
    EXPECT_TRUE(pierced.HasDebuff(EDeBuffType::Poisoned));
    EXPECT_FALSE(last.HasDebuff(EDeBuffType::Poisoned));
    RunFor(2);
    EXPECT_FALSE(pierced.HasDebuff(EDeBuffType::Poisoned));
    // The blade does 2 and the poison about 0.4 before it wears off. The last victim takes exactly
    // 2, since the dagger is used up on it and leaves no poison.
    EXPECT_NEAR(Hits(pierced), 2.4f, 0.11f);
    EXPECT_FLOAT_EQ(Hits(last), 2);
}

// Shotguns

TEST_F(StartingWeaponsTest, TheShotgunsFanLeavesOneMuzzleAtOnce) {
    SetRows(HeroSkill::HazeBulletGun, {{"attackCnt", "4"}, {"flySpeed", "0"}});
    EnterFacing({0, 5});
    GiveWeapon(HeroSkill::HazeBulletGun);
    const std::vector<Sighting> fan = Watch(0.5f);
    // An even number of pellets leaves the middle empty: 90 plus and minus 3, then plus and minus
    // 9, so neighbours are 6 degrees apart.
    EXPECT_EQ(Each(fan, &Sighting::heading), (Ints{93, 87, 99, 81}));
    // Parentheses make this four elements of value 2; braces would make the two elements 4 and 2.
    EXPECT_EQ(Each(fan, &Sighting::frame), Ints(4, 2));
    // With a speed of 0 the pellets stay where they start, 0.3 from the hero towards the target.
    for (const Sighting& pellet : fan) EXPECT_TRUE(Near(pellet.place, {0, 0.3f, 0}));
}

TEST_F(StartingWeaponsTest, EquipmentStrengthensAPelletsFirstHitAndLengthensItsLife) {
    SetRows(HeroSkill::HazeBulletGun, {{"penetrateNum", "3"}});
    const Enemy& first = EnterFacing({2, 0});
    const Enemy& second = SpawnDummy({3.5f, 0});
    Hero().SetExShotGunFirstAttack(0.5f);
    Hero().SetExShotGunLifeTime(0.25f);
    Hero().SetExBulletLifeTime(0.5f);
    GiveWeapon(HeroSkill::HazeBulletGun);
    RunFor(1.5f);
    // The first victim takes 2 x 1.5 = 3, the second the plain 2. The life is 1 + 0.25 + 0.5 =
    // 1.75 s, so the pellet is still there after 1.5 s, when the row's own second is over.
    EXPECT_FLOAT_EQ(Hits(first), 3);
    EXPECT_FLOAT_EQ(Hits(second), 2);
    EXPECT_FLOAT_EQ(Living<Bullet>().at(0)->LifeTime(), 1.75f);
}

TEST_F(StartingWeaponsTest, APelletPiercesAsItsPenetrationSaysAndOnlyNinetyNineIsNeverUsedUp) {
    SetRows(HeroSkill::HazeBulletGun, {{"flySpeed", "10"}, {"flyTime", "2"}});
    EnterArena();
    PlayerSkill& weapon = GiveWeapon(HeroSkill::HazeBulletGun);
    weapon.cd = 0;  // its own burst waits 20 s
    struct Case {
        int penetration;
        int victims;  // of three in a row
        bool usedUp;
    };
    // A penetration of 0 still allows one victim. At 99 the pellet is marked as never used up,
    // while 100 is an ordinary number again, so the special case is an equality and not a lower
    // limit.
    const std::array cases = {Case{0, 1, true}, Case{2, 2, true}, Case{99, 3, false}, Case{100, 3, true}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The rows lie at -4, -1.5, 1 and 3.5, far enough apart that a pellet meets the dummies of
        // its own row alone.
        const float y = 2.5f * static_cast<float>(i) - 4;
        const std::array row = {&SpawnDummy({2, y}), &SpawnDummy({3.5f, y}), &SpawnDummy({5, y})};
        weapon.AttackPenetrate = c.penetration;
        auto& pellet = weapon.Create<HazeBulletGunBullet>("HazeBulletGunBullet", {0, y, 0});
        pellet.InitData(0, {7, y, 0});
        const EntityRef<HazeBulletGunBullet> flying(&pellet);
        EXPECT_EQ(pellet.BAutoDestroy, c.usedUp) << c.penetration;

        RunFor(1);
        for (size_t k = 0; k < row.size(); ++k) {
            EXPECT_FLOAT_EQ(Hits(*row[k]), std::cmp_less(k, c.victims) ? 2 : 0) << c.penetration;
        }
        // After three victims the pellets of 99 and 100 both fly on. They differ in the mark
        // checked above, and their life of 2 s ends both.
        EXPECT_EQ(flying.Living() == nullptr, c.victims < 3) << c.penetration;
        RunFor(1.05f);
        EXPECT_FALSE(flying.Living()) << c.penetration << ": its life is over";
    }
}

TEST_F(StartingWeaponsTest, TheGatlingFiresTwoFansWhosePelletsBurstInTheirColours) {
    SetRows(HeroSkill::HazeBulletGun, {{"attackCnt", "7"}, {"flyTime", "0.5"}});
    EnterFacing({6, 0});
    GiveWeapon(HeroSkill::Gatelin);
    const std::vector<Sighting> fans = Watch(0.25f);
    // Each fan of seven starts in the middle and goes outwards in steps of 6 degrees, left before
    // right. The second starts 0.1 s later, which is 6.4 frames and so the seventh.
    ASSERT_EQ(Each(fans, &Sighting::heading), (Ints{0, 6, -6, 12, -12, 18, -18, 0, 6, -6, 12, -12, 18, -18}));
    EXPECT_EQ(fans[7].frame - fans[0].frame, 7);  // 0.1 s

    // At about 0.65 s both fans have reached the end of their 0.5 s and are bursting, and the
    // first burst is not yet over. They flew only 4 x 0.5 = 2, so the dummy at 6 is not what
    // stopped them. The colour follows the place in the fan, with red at both ends of the list.
    RunFor(0.4f);
    const std::vector<GatelinBullet*> pellets = Living<GatelinBullet>();
    ASSERT_EQ(pellets.size(), 14u);
    const std::array colours = {"red", "orange", "yellow", "green", "blue", "cyan", "red"};
    for (size_t i = 0; i < pellets.size(); ++i) {
        EXPECT_EQ(ClipOf(*pellets[i]), fmt::format("zidan_02_baodian_{}", colours.at(i % 7)));
        EXPECT_FALSE(pellets[i]->Collision);
    }
    RunFor(0.25f);
    EXPECT_TRUE(Living<GatelinBullet>().empty());
}

TEST_F(StartingWeaponsTest, AGatlingPelletThatBurstsTwiceLeavesNoTimerForItsNextUse) {
    SetRows(HeroSkill::HazeBulletGun, {{"flyTime", "0.4"}});
    // In 0.4 s a pellet flies 1.6, which takes it to this target at about the time its life runs
    // out, so the hit and the end of its life can both set off a burst.
    const Enemy& target = EnterFacing({1.8f, 0});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Gatelin);
    ASSERT_TRUE(RunUntil([&] { return !target.IsFull(); }));
    ASSERT_TRUE(RunUntil([] { return Living<GatelinBullet>().empty(); }, 0.35f));
    EXPECT_FLOAT_EQ(Hits(target), 4);

    Step();
    weapon.FlySpeed = 0;
    weapon.Shoot();
    weapon.Shoot();
    // Shorter than the life of 0.4 s, so both reused pellets must still be in flight with a single
    // visible sprite. A burst timer from their first use would have changed that.
    RunFor(0.3f);
    ASSERT_EQ(Living<GatelinBullet>().size(), 2u);
    for (GatelinBullet* pellet : Living<GatelinBullet>()) {
        EXPECT_EQ(pellet->GetNode().FindAllInChildren<SpriteRenderer>(Node::Search::ActiveOnly).size(), 1u);
    }
}

TEST_F(StartingWeaponsTest, AGatlingPelletsBurstLastsAFifthOfASecondAndABit) {
    SetRows(HeroSkill::HazeBulletGun, {{"flyTime", "0.25"}});
    EnterArena();
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Gatelin);
    weapon.cd = 0;  // its own burst waits 20 s
    auto& pellet = weapon.Create<GatelinBullet>("GatelinBullet", {});
    pellet.InitData(0, {0, 5, 0});
    const EntityRef<GatelinBullet> bursting(&pellet);
    // Collision goes off when the burst begins, so the 0.2 s is measured from there and not from
    // the shot.
    ASSERT_TRUE(RunUntil([&] { return !pellet.Collision; }));
    RunFor(0.2f);
    EXPECT_TRUE(bursting.Living());
    RunFor(0.03f);  // 0.217 s
    EXPECT_FALSE(bursting.Living());
}

// Lightsabers

TEST_F(StartingWeaponsTest, FourWhirlwindVolleysFollowALightsabersBurstAsPartOfOneOccasion) {
    SetRows(HeroSkill::Lightsaber, {{"attackCnt", "2"}});
    EnterFacing({6, 0});
    int occasions = 0;
    // Declared after the counter, so it is destroyed before it. The handler holds a reference to
    // the counter and is registered with this lifetime's token.
    const Lifetime listening;
    AppContext::Event().On<Occasion>(
        GameEvent::OnOccasion, [&](Occasion occasion) { occasions += occasion == Occasion::Lightsaber; },
        listening.Token());
    Hero().SetExHitBack(true);
    GiveWeapon(HeroSkill::Lightsaber);

    const std::vector<Sighting> blades = Watch(4);
    // The burst aims at 0 plus and minus 6. The four volleys keep that spread round -90, 180, 90
    // and 0; round 180 it becomes 174 and 186, which reads as -174.
    ASSERT_EQ(Each(blades, &Sighting::heading), (Ints{-6, 6, -96, -84, 174, -174, 84, 96, -6, 6}));
    // The blades of the burst itself leave one frame apart, those of a volley together. Volleys
    // are further apart than the swing animation is long.
    EXPECT_EQ(blades[1].frame, blades[0].frame + 1);
    EXPECT_EQ(blades[3].frame, blades[2].frame);
    EXPECT_GT(static_cast<float>(blades[4].frame - blades[2].frame) * frameSeconds,
              Hero().GetAnimaDuration("swing_up"));
    EXPECT_EQ(occasions, 1);
}

TEST_F(StartingWeaponsTest, WhirlwindsAreDecidedAtTheBurstsStartAndEndedByALevelUp) {
    SetRows(HeroSkill::Lightsaber, {{"attackCnt", "3"}});
    EnterFacing({6, 0});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::Lightsaber);
    Step(2);
    Hero().SetExHitBack(true);
    // The bonus arrived two frames after the burst began, too late to add whirlwinds to it.
    EXPECT_EQ(Each(Watch(2), &Sighting::heading), (Ints{0, 12, -12}));

    weapon.LevelUp();
    // This burst starts with the bonus on, and 0.75 s is enough for its first volley round -90.
    // The next level-up then drops the other three, and the burst after it has none.
    EXPECT_EQ(Each(Watch(0.75f), &Sighting::heading), (Ints{0, 12, -12, -90, -78, -102}));
    Hero().SetExHitBack(false);
    weapon.LevelUp();
    EXPECT_EQ(Each(Watch(3), &Sighting::heading), (Ints{0, 12, -12}));
}

TEST_F(StartingWeaponsTest, ALightsaberRowWithoutBladesThrowsOneInEachBurst) {
    SetRows(HeroSkill::Lightsaber, {{"attackCnt", "0"}, {"cd", "1"}, {"incline", "true"}});
    EnterFacing({4, 4});
    GiveWeapon(HeroSkill::Lightsaber);
    // The stretch of the slant is the square root of 2 in height, so 45 degrees becomes
    // atan(1.414), about 55. Two seconds at a cooldown of 1 s hold two bursts, each raised from no
    // blades to one.
    EXPECT_EQ(Each(Watch(2), &Sighting::heading), (Ints{55, 55}));  // a slanted row stretches the 45 degrees
}

TEST_F(StartingWeaponsTest, OneSecondSectionChasesEachKingsBladeThatStillLives) {
    SetRows(HeroSkill::Lightsaber);
    const Enemy& near = EnterFacing({0, 2});
    const Enemy& far = SpawnDummy({0, 3.5f});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::HeroKingSword);
    std::vector<Sighting> blades = Watch(0.2f);
    ASSERT_EQ(blades.size(), 1u);
    PlaceHero({-3, 0});
    blades = Watch(2);
    ASSERT_EQ(Each(blades, &Sighting::heading), Ints{90});
    // The second section starts near the origin although the hero has moved to (-3, 0). The
    // tolerance is just above one frame of flight, 4 / 64 = 0.0625. Both sections pass through
    // both dummies, so each takes 2 x 2 = 4.
    EXPECT_LT(Distance(blades[0].place, Vector3(0, 0.2f, 0)), 0.07f);
    EXPECT_EQ(blades[0].clip, "zhileiguangjian_2_1");
    EXPECT_FLOAT_EQ(Hits(near), 4);
    EXPECT_FLOAT_EQ(Hits(far), 4);

    weapon.Shoot();
    ASSERT_EQ(Watch(0.2f).size(), 1u);
    // The first blade is removed before its second section is due, so nothing may follow it.
    Entities().ClearAll(true, true);
    EXPECT_TRUE(Watch(1).empty());
}

// Fish

TEST_F(StartingWeaponsTest, SlashesStandBeforeAndBehindOnALineThatHoldsForTheBurst) {
    SetRows(HeroSkill::SaltedFish, {{"attackSpeed", "0.125"}});
    Enemy& target = EnterFacing({5, 0});
    Hero().SetExKnife(2);
    PlayerSkill& weapon = GiveWeapon(HeroSkill::SaltedFish);
    Step(2);
    // The target moves after the burst has begun. The slashes must keep to the old line and stand
    // at 1.4, -1.4 and 1.4 on it; the level-up starts a new burst, which takes the new line.
    Place(target, {0, 5});
    const std::vector<Sighting> slashes = Watch(0.6f);
    ASSERT_EQ(slashes.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Near(slashes[i].place, {i == 1 ? -1.4f : 1.4f, 0, 0})) << i;
    EXPECT_TRUE(Living<Bullet>().empty());  // each lasts one clip, not the row's second

    weapon.LevelUp();
    EXPECT_EQ(Each(Watch(1), &Sighting::heading), (Ints{90, -90, 90}));
}

TEST_F(StartingWeaponsTest, ASwordQiFliesOnWithItsOwnSpeedWidthAndDamage) {
    SetRows(HeroSkill::SaltedFish, {{"collisionStyle", "1"}});
    const Enemy& slashed = EnterFacing({0, 1.4f});
    // At the usual speed of 4 nothing could get as far as y = 9 in 0.85 s, so this hit proves the
    // qi's own speed. It also proves its width, which covers one unit to the side but not two, and
    // its damage of 1, half that of a slash.
    const Enemy& beside = SpawnDummy({1, 9});
    const Enemy& tooFarOut = SpawnDummy({-2, 6});
    Hero().SetKnifeAir(true);
    GiveWeapon(HeroSkill::SaltedFish);
    EXPECT_EQ(Each(Watch(0.75f), &Sighting::clip), (std::vector<std::string>{"liandao_1", "liandao_jianqi_1"}));
    EXPECT_EQ(Living<InvincibleSharkBullet>().size(), 1u);
    RunFor(0.1f);
    EXPECT_TRUE(Living<Bullet>().empty());
    // At least 2, as the qi may pass through this dummy after the slash.
    EXPECT_GE(Hits(slashed), 2);
    EXPECT_FLOAT_EQ(Hits(beside), 1);
    EXPECT_TRUE(tooFarOut.IsFull());
}

TEST_F(StartingWeaponsTest, TheSharkIsBiggerAndHealsOnceInEachBurst) {
    SetRows(HeroSkill::SaltedFish, {{"attackCnt", "3"}, {"cd", "1"}});
    EnterFacing({5, 0});
    Hero().maxHP = 1100;
    // Far below the maximum, so that no healing is cut off.
    Hero().SetLife(500);
    EXPECT_FLOAT_EQ(GiveWeapon(HeroSkill::InvincibleShark).BulletSize, 0.24f);
    EXPECT_EQ(Watch(2).size(), 6u);
    // Two bursts heal 16 each. Healing with each of the six slashes would give three times as
    // much.
    EXPECT_EQ(Hero().Life(), 500 + 2 * 16);
}

// Clubs

TEST_F(StartingWeaponsTest, ASwingSweepsDownwardAcrossItsAimAndHitsEachMonsterOnce) {
    SetRows(HeroSkill::WolfTeethStick, {{"size", "[3]"}, {"collisionStyle", "2"}});
    Enemy& target = EnterFacing({1.5f, 0});
    const auto at = [&](float degrees) { return &SpawnDummy(Rotated(Vector2(2.8f, 0), degrees)); };
    const std::array ring = {at(35), at(90), at(145), at(-145), at(-90)};
    const auto hurts = [&] {
        std::vector<float> all;
        for (const Enemy* monster : ring) all.push_back(Hits(*monster));
        return all;
    };
    PlayerSkill& weapon = GiveWeapon(HeroSkill::WolfTeethStick);
    EXPECT_TRUE(Watch(0.1f).empty());
    RunFor(0.4f);
    EXPECT_TRUE(Living<Bullet>().empty());
    // The dummies at 35, -90 and -145 lie within the sweep; 90 is above its start and 145 is short
    // of its end. At 2.8 all are within the reach of 3, so the angle alone decides.
    EXPECT_EQ(hurts(), (std::vector<float>{2, 0, 0, 2, 2}));  // from 40 to -155 degrees
    EXPECT_FLOAT_EQ(Hits(target), 2);
    EXPECT_FALSE(target.HasDebuff(EDeBuffType::WolfBlood));

    // At 1.5 it is nearer than the ring, so it stays the aim. In this sweep 90, 145 and -145,
    // which is 215, are hit, while -90 is 270 and lies past the end.
    Place(target, {0, 1.5f});  // straight up counts as left: from 50 to 245 degrees
    RunFor(0.1f);
    weapon.LevelUp();
    RunFor(0.6f);
    EXPECT_EQ(hurts()[1], 2);
    EXPECT_EQ(hurts()[2], 2);
    EXPECT_EQ(hurts()[3], 4);
    EXPECT_EQ(hurts()[4], 2);
}

TEST_F(StartingWeaponsTest, TheCactusFollowsTheHeroAndTakesEquipmentsKnockBackAndBleeding) {
    SetRows(HeroSkill::WolfTeethStick, {{"size", "[2]"}, {"collisionStyle", "2"}, {"bulletKnockBack", "2"}});
    const Enemy& target = EnterFacing({5, 0});
    Hero().SetExWolfRebel(0.5f);
    Hero().SetExWolfBloodEffect({.attackRate = 0.5f, .interval = 0.5f, .duration = 1.25f, .has = true});
    GiveWeapon(HeroSkill::CactusStick);
    Step(3);
    // The row's 2 times 1.5 from equipment.
    EXPECT_FLOAT_EQ(Living<CactusStickBullet>().at(0)->KnockBack(), 3);
    PlaceHero({2, 0});  // within a reach of 2 x 1.5
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Hits(target), 2);
    RunFor(2);
    // Bleeding with an interval of 0.5 s over 1.25 s ticks at 0.5 and 1 s. Each tick does 0.5, so
    // the blow's 2 becomes 3.
    EXPECT_FLOAT_EQ(Hits(target), 3);
}

// Magazines

TEST_F(StartingWeaponsTest, TheSniperEmptiesItsMagazineAndOnlyItsFirstReloadIsInstant) {
    SetRows(HeroSkill::SniperGun, {{"attackCnt", "3"}, {"attackSpeed", "0.5"}, {"cd", "2"}});
    EnterFacing({0, -5});
    PlayerSkill& weapon = GiveWeapon(HeroSkill::SniperGun);
    Step();
    EXPECT_EQ(Pips(), "###");
    const std::vector<Sighting> first = Watch(0.5f);
    // One frame was spent before Watch began, so frame 31 is the weapon's 32nd, at 0.5 s.
    EXPECT_EQ(Each(first, &Sighting::frame), Ints{31});
    EXPECT_EQ(Each(first, &Sighting::heading), Ints{-90});
    EXPECT_EQ(Pips(), "##.");
    // Shots 2 and 3 empty the magazine, and the next follows after the usual half second because
    // the first reload takes no time. Three more shots empty it again.
    EXPECT_EQ(Each(Watch(3), &Sighting::frame), (Ints{31, 63, 96, 128, 160}));
    EXPECT_EQ(Pips(), "");
    // The last shot fell 32 frames before the end of the previous watch, so 32 + 128 = 160 frames
    // lie between the two: 2 s of reloading and 0.5 s up to the shot.
    EXPECT_EQ(Each(Watch(2.25f), &Sighting::frame), Ints{128});
    EXPECT_EQ(Pips(), "##.");
    weapon.LevelUp();
    EXPECT_EQ(Pips(), "###");
}

TEST_F(StartingWeaponsTest, ARestoredSniperWaitsASecondMoreAndItsShotEndsAtItsRange) {
    SetRows(HeroSkill::SniperGun, {{"attackSpeed", "0.5"}, {"attackRange", "2"}});
    EnterArena();
    GiveWeapon(HeroSkill::SniperGun);
    Step();
    Hero().UnloadAllSkill();
    Hero().InitSkill();
    // Frame 96 is 1.5 s, the usual 0.5 and one second more. The shot flies 2 / 4 = 0.5 s, so it is
    // still there at 1.9 s and gone at about 2.05 s.
    EXPECT_EQ(Each(Watch(1.9f), &Sighting::frame), Ints{96});
    EXPECT_EQ(Living<SniperGunBullet>().size(), 1u);
    RunFor(0.15f);
    EXPECT_TRUE(Living<SniperGunBullet>().empty());
    EXPECT_TRUE(Watch(2).empty());  // and its first reload takes the full time
}

TEST_F(StartingWeaponsTest, TheSoakerFiresADoubledMagazineInPairs) {
    SetRows(HeroSkill::SniperGun, {{"attackCnt", "2"}, {"attackSpeed", "0.5"}});
    EnterFacing({5, 0});
    GiveWeapon(HeroSkill::SniperGun);
    Step();
    GiveWeapon(HeroSkill::SuperSoaker);
    // The shots of a pair are 0.1 s apart, which takes 7 frames. The next pair comes half a second
    // after the second shot of this one: 39 + 32 = 71, which is frame 7 of the following watch.
    EXPECT_EQ(Each(Watch(1), &Sighting::frame), (Ints{32, 39}));
    EXPECT_EQ(Pips(), "##..");
    EXPECT_EQ(Each(Watch(0.5f), &Sighting::frame), (Ints{7, 14}));
}

}  // namespace
}  // namespace horde
