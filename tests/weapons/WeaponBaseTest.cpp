/*
 * Drives the pistol, with its super and a few other weapons, through short simulated battles and
 * checks timing, upgrade arithmetic, damage booking, aiming, level-up offers and upgrade texts.
 * The constructor lays down table rows with easy numbers, and a test changes cells before it
 * enters the arena, gives a weapon and steps the clock. Expected values can thus be worked out by
 * hand from the rows. Offers depend on chance, so the draws are scripted before the window is
 * filled.
 */
#include "data/AutoGenerate/WeaponRows.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/managers/MainPlayerManager.h"
#include "weapons/UIBaseSkill.h"
#include "weapons/WeaponFixture.h"
#include "weapons/levelup/EnergyShot.h"
#include "weapons/starting/Pistol.h"

namespace horde {
namespace {

using std::to_string;

/// The pistol, on rows of the test's own, stands for every weapon.
class WeaponBaseTest : public WeaponFixture {
protected:
    WeaponBaseTest() {
        // A thirty-second of a second is exact in binary, so times turn into whole ticks without
        // rounding: 0.125 s between shots is 4 ticks, and a cooldown of 1 s is 32.
        frameSeconds = 1.0f / 32;
        // With each limit at 1, an attribute slot is spent after one upgrade, which lets the offer
        // test run out of choices in a few steps.
        SetRow("HeroSkillConfig", {{"skillID", to_string(pistol)}, {"limit1", "1"}, {"limit2", "1"}, {"limit3", "1"}});
        // Must be filled before SetRows is called, since that copies these cells into the rows it
        // adds.
        usualCells = {{"size", "[0.2]"},      {"cd", "1"},        {"attackCnt", "1"}, {"penetrateNum", "1"},
                      {"magnification", "2"}, {"flySpeed", "10"}, {"flyTime", "1"},   {"attackRange", "7"}};
        SetRows(pistol);
        // Row n gives n tenths of attack, a cooldown shorter by 30%, n of knock-back or, alone, half as much size
        // again.
        for (int n = 1; n <= 5; ++n) {
            SetRow("HeroSkillLevelConfig", {{"skillID", to_string(pistol + n)},
                                            {"parameter1", "10"},
                                            {"parameterValue1", fmt::format("0.{}", n)},
                                            {"parameter2", "1"},
                                            {"parameterValue2", "-0.3"},
                                            {"parameter3", "12"},
                                            {"parameterValue3", to_string(n)},
                                            {"parameterOnly", "6"},
                                            {"parameterOnlyValue", "0.5"}});
        }
    }

    // Goes straight to the hero without the offer window. The limits of 1 do not bind here: one
    // test takes Attack twice and both count.
    static void Upgrade(Property first, Property second = Property::None) { Hero().LoadSkill(pistol, first, second); }

    /// The frames, counted from 1, in which a shot appeared.
    std::vector<int> ShotFrames(int frames) {
        std::vector<int> fired;
        int newest = -1;
        // Shots already in flight set the starting mark, so that they are not counted as new. This
        // relies on later shots getting higher ids.
        for (const PistolBullet* shot : Living<PistolBullet>()) newest = std::max(newest, shot->EntityId);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            for (const PistolBullet* shot : Living<PistolBullet>()) {
                // A frame is entered once for each new shot, so a volley would repeat its number
                // as long as the list runs in rising order of ids.
                if (shot->EntityId > newest) fired.push_back(frame);
                newest = std::max(newest, shot->EntityId);
            }
        }
        return fired;
    }

    static std::vector<WeaponOffer> Roll(std::vector<float> draws, int type = 1) {
        UIBaseSkill window;
        window.type = type;
        // The script has to be in place before SetData, which uses up the draws in order while it
        // picks the offers.
        Random::Shared().Script(std::move(draws));
        window.SetData();
        return window.showSkillList;
    }

    static constexpr int pistol = HeroSkill::Pistol;
};

TEST_F(WeaponBaseTest, ABurstSpacesItsShotsOrFiresThemAllAtOnce) {
    SetRows(pistol, {{"attackCnt", "3"}, {"attackSpeed", "0.125"}});
    EnterArena();
    PlayerSkill& weapon = GiveWeapon(pistol);
    // Three shots 0.125 s apart are 4 ticks apart, hence 2, 6 and 10.
    EXPECT_EQ(ShotFrames(20), (std::vector{2, 6, 10}));  // a new main weapon skips one tick

    RunFor(0.5f);
    weapon.AttackSpeed = 0;
    // The arena is emptied first so that the shots counted below belong to one burst. The second
    // wait stops at the first tick that shows a shot, so finding three there means they came
    // together.
    ASSERT_TRUE(RunUntil([] { return Living<PistolBullet>().empty(); }));
    ASSERT_TRUE(RunUntil([] { return !Living<PistolBullet>().empty(); }));
    EXPECT_EQ(Living<PistolBullet>().size(), 3u);
}

TEST_F(WeaponBaseTest, UpgradesReadTheRowOfTheTimesTakenAndKnockBackPilesUp) {
    EnterArena();
    const PlayerSkill& weapon = GiveWeapon(pistol);
    Upgrade(Property::Repel, Property::AttackCD);
    // Knock-back and cooldown each read row 1, being taken for the first time: 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(weapon.MaxCD, 0.7f);
    Upgrade(Property::Attack, Property::AttackCD);
    Upgrade(Property::Attack, Property::BulletSize);
    // Attack was taken twice, so rows 1 and 2 are added to the base: 2 + 0.1 + 0.2 = 2.3. The
    // shares are not multiplied with the 2, which would give 2.6.
    EXPECT_FLOAT_EQ(weapon.Magnification, 2.3f);
    EXPECT_FLOAT_EQ(weapon.MaxCD, 0.5f);  // never below half
    // Knock-back was chosen once, from a row worth 1, yet stands at 3 after three upgrades. Its
    // total therefore can't be read from the times it was taken.
    EXPECT_FLOAT_EQ(weapon.Repel, 3);
    // 0.2 x (1 + 0.5). The blast below stays at 0 because the row has no explosion range for the
    // growth to act on.
    EXPECT_FLOAT_EQ(weapon.BulletSize, 0.3f);
    EXPECT_EQ(weapon.BombRange, 0);
}

TEST_F(WeaponBaseTest, ALevelUpRestartsTheBurstButARestoredWeaponWaitsOutItsCooldown) {
    SetRows(pistol, {{"attackCnt", "3"}, {"attackSpeed", "0.125"}});
    EnterArena();
    GiveWeapon(pistol);
    EXPECT_EQ(ShotFrames(3), (std::vector{2}));
    Upgrade(Property::None);
    // Had the old burst gone on, its shots due in frames 6 and 10 would show up here as 3 and 7.
    // The new burst starts at once, without the tick that a new weapon skips.
    EXPECT_EQ(ShotFrames(12), (std::vector{1, 5, 9}));  // the rest of the old burst is dropped

    RunFor(2);
    Hero().UnloadAllSkill();
    Hero().InitSkill();
    // One tick for the clip, then 32 more to fill the cooldown of 1 s.
    const std::vector<int> restored = ShotFrames(40);
    ASSERT_FALSE(restored.empty());
    EXPECT_EQ(restored[0], 33);
}

TEST_F(WeaponBaseTest, TheBlastGrowsByTheSizesGrowthAndByItsOwnFactorAddedTogether) {
    SetRows(pistol, {{"explosionRange", "2"}});
    // SetRows puts a true for bBulletScale at the front of the row, so this later false has to win
    // over it. The size and the blast of this weapon then ignore the size upgrade.
    SetRows(HeroSkill::Dagger, {{"explosionRange", "2"}, {"bBulletScale", "false"}});
    for (const int weapon : {pistol, HeroSkill::Dagger}) {
        SetRow("HeroSkillLevelConfig", {{"skillID", to_string(weapon + 1)},
                                        {"parameter1", "-1"},
                                        {"parameter2", "3"},
                                        {"parameterValue2", "0.5"},
                                        {"parameter3", "-1"},
                                        {"parameterOnly", "6"},
                                        {"parameterOnlyValue", "0.5"}});
    }
    EnterArena();
    const PlayerSkill& scaled = GiveWeapon(pistol);
    const PlayerSkill& fixed = GiveWeapon(HeroSkill::Dagger);
    Upgrade(Property::BulletSize);
    EXPECT_FLOAT_EQ(scaled.BulletSize, 0.3f);
    EXPECT_FLOAT_EQ(scaled.BombRange, 3);  // 2 x (1.5 + 1 - 1)
    Upgrade(Property::BombRange);
    EXPECT_FLOAT_EQ(scaled.BombRange, 4);  // 2 x (1.5 + 1.5 - 1), not 2 x 1.5 x 1.5

    // Both properties come in one call: the size stays at 0.2, and the blast is 2 x 1.5 = 3.
    Hero().LoadSkill(HeroSkill::Dagger, Property::BulletSize, Property::BombRange);
    EXPECT_FLOAT_EQ(fixed.BulletSize, 0.2f);
    EXPECT_FLOAT_EQ(fixed.BombRange, 3);  // only its own factor
}

TEST_F(WeaponBaseTest, AShotStraysWithinItsRowsSpreadAndASupersShotAddsBothRows) {
    SetRows(pistol, {{"offset", "10"}, {"bulletKnockBack", "2"}, {"cd", "20"}});
    SetRow("BulletConfig", {{"iD", to_string(HeroSkill::SubmachineGun)}, {"offset", "5"}, {"bulletKnockBack", "1"}});
    EnterArena();
    // A draw from 0 to 1 is spread evenly over both sides, so the heading is spread x (2 x draw -
    // 1). For the super the spreads add up to 10 + 5 = 15 degrees and the knock-backs to 2 + 1 =
    // 3.
    struct Case {
        int weapon;
        float draw;
        float heading;  // degrees counter-clockwise from the right
        float knockBack;
    };
    for (const Case& c : {Case{pistol, 1, 10, 2}, Case{pistol, 0, -10, 2}, Case{pistol, 0.5f, 0, 2},
                          Case{HeroSkill::SubmachineGun, 1, 15, 3}, Case{HeroSkill::SubmachineGun, 0, -15, 3}}) {
        PlayerSkill& weapon = GiveWeapon(c.weapon);
        auto& shot = weapon.Create<PistolBullet>("PistolBullet", {});
        // Scripted after the shot exists, so that the draw is left for Shoot. The aim is straight
        // to the right, which makes the measured angle the stray alone.
        Random::Shared().Script({c.draw});
        shot.Shoot({5, 0, 0});
        EXPECT_NEAR(std::atan2(shot.direction.y, shot.direction.x) * radiansToDegrees, c.heading, 1e-3f)
            << c.weapon << " drawing " << c.draw;
        EXPECT_FLOAT_EQ(shot.KnockBack(), c.knockBack) << c.weapon;
    }
}

TEST_F(WeaponBaseTest, ASuperAddsItsBasesRowAndBooksItsDamageOnTheBase) {
    SetRow("BulletConfig",
           {{"iD", to_string(HeroSkill::SubmachineGun)}, {"cd", "0.5"}, {"magnification", "1"}, {"attackCnt", "2"}});
    EnterArena();
    const Enemy& target = SpawnDummy({3, 0});
    const PlayerSkill& weapon = GiveWeapon(HeroSkill::SubmachineGun);
    // The rows add up: 2 + 1 here, and 1 + 2 shots below. The cooldown of 1.2 is four fifths of
    // the 1.5 that the two rows sum to.
    EXPECT_FLOAT_EQ(weapon.Magnification, 3);
    EXPECT_FLOAT_EQ(weapon.MaxCD, 1.2f);
    EXPECT_EQ(weapon.MaxAttackCnt, 3);
    RunFor(1);
    // Shows that damage was done at all, as the next check would also hold with nothing dealt and
    // nothing booked.
    EXPECT_LT(target.Life(), target.totalHP);
    EXPECT_EQ(Record().hurtList.Get(pistol), Hurt(target));
}

TEST_F(WeaponBaseTest, APistolShotBurstsOnItsLastHit) {
    SetRows(pistol, {{"penetrateNum", "2"}, {"cd", "10"}});
    EnterArena();
    const Enemy* row[] = {&SpawnDummy({2, 0}), &SpawnDummy({3.5f, 0}), &SpawnDummy({5, 0})};
    Step();
    GiveWeapon(pistol);
    // At speed 10 the shot could cover about 7.5 units in this time, well past the third dummy at
    // 5. What spares that one is the second hit, not the range.
    RunFor(0.75f);
    // One hit is worth 2 because the magnification is 2.
    EXPECT_EQ(Hits(*row[0]), 2);
    EXPECT_EQ(Hits(*row[1]), 2);
    EXPECT_TRUE(row[2]->IsFull());
    ASSERT_EQ(Living<PistolBullet>().size(), 1u);
    // The spent shot is still in the arena at this point but has stopped colliding.
    EXPECT_FALSE(Living<PistolBullet>()[0]->Collision);
}

TEST_F(WeaponBaseTest, AProjectileRowThatDrawsARectangleOfOneSizeSaysWhichRowLacksWhat) {
    // Style 1 asks for a rectangle, while the usual size cell holds the single number 0.2.
    SetRow("BulletConfig", {{"iD", to_string(pistol)}, {"collisionStyle", "1"}});
    EnterArena();
    SpawnDummy({3, 0});
    GiveWeapon(pistol);
    RunFor(0.5f);
    const std::vector<std::string> problems = TakeProblems();
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], fmt::format("BulletConfig row {}, of projectile PistolBullet: a rectangle needs two sizes, "
                                       "its half width and half length, and the row has 1 in OnUpdate of GameView on "
                                       "GameView",
                                       pistol));
    EXPECT_TRUE(Living<PistolBullet>().empty());
}

TEST_F(WeaponBaseTest, EquipmentLengthensThePistolsBurstAndTheSubmachineGunFiresFromInFrontOfTheHero) {
    // With no flying speed the shots stay where they were born, so their positions can be compared
    // with the muzzle later.
    SetRows(pistol, {{"attackSpeed", "0.125"}, {"flySpeed", "0"}});
    EnterArena();
    SpawnDummy({0, 4});
    Step();
    // Set before the weapon is given, whose count is then 1 + 2 = 3. The submachine gun also gets
    // 3, as its own row adds none.
    Hero().SetExPistol(2);
    EXPECT_EQ(GiveWeapon(pistol).MaxAttackCnt, 3);
    EXPECT_EQ(ShotFrames(16), (std::vector{2, 6, 10}));
    const PistolBullet& first = *Living<PistolBullet>().at(0);
    EXPECT_TRUE(Near(first.Position(), PlayerSkill::GetShootPos()));

    EXPECT_EQ(GiveWeapon(HeroSkill::SubmachineGun).MaxAttackCnt, 3);
    ASSERT_TRUE(RunUntil([] { return !Living<SubmachineGunBullet>().empty(); }));
    // The dummy stands straight above the hero, so in front means 0.7 up.
    EXPECT_TRUE(Near(Living<SubmachineGunBullet>()[0]->Position(), {0, 0.7f, 0}));
}

TEST_F(WeaponBaseTest, TheAimMovesOnWhenItsTargetDies) {
    EnterArena();
    Enemy& near = SpawnDummy({2, 0});
    SpawnDummy({-4, 0});
    Step();
    GiveWeapon(pistol);
    Step();
    // The sign of the body's scale tells which way the hero faces: positive is right, negative
    // left.
    EXPECT_GT(Hero().BodyLocalScaleX(), 0);
    Kill(near);
    Step(2);
    EXPECT_LT(Hero().BodyLocalScaleX(), 0);
    EXPECT_NEAR(Hero().targetPos->Position().x, -4, 0.01f);
}

TEST_F(WeaponBaseTest, WhileABossLivesTheAimSeeksTheNearestAgainAndATargetInsideTheHeroIsPushedOut) {
    EnterArena();
    SpawnDummy({4, 0});
    Step();
    GiveWeapon(pistol);
    Step();
    const Node& marker = *Hero().targetPos;
    const Enemy& nearer = SpawnDummy({-2, 0});
    RunFor(0.25f);
    EXPECT_NEAR(marker.Position().x, 4, 0.01f);  // a live target is kept

    // The boss is 6 away and the others 4 and 2, so the marker moving to -2 shows that the nearest
    // is sought and not the boss itself.
    Entities().nowBoss = &SpawnDummy({0, -6});
    RunFor(0.25f);
    EXPECT_NEAR(marker.Position().x, -2, 0.01f);

    PlaceHero({-1.75f, 0});
    // The hero is now 0.25 from the target. The case needs the muzzle to lie further out than
    // that, so that the target is between the two.
    ASSERT_GT(SqrLength(PlayerSkill::GetShootPos() - Hero().Position()), 0.25f * 0.25f);
    Step();
    // The target lies to the left of the hero, so the marker is moved 10 further left.
    EXPECT_TRUE(Near(marker.Position(), nearer.Position() + Vector3(-10, 0, 0)));
}

TEST_F(WeaponBaseTest, TheOfferVariesItsCodesAndRunsOutGracefully) {
    using enum WeaponOffer::Kind;
    using Offers = std::vector<WeaponOffer>;
    // Gives upgrades alone while a held weapon has some to offer. With no weapon held, the same
    // type brings new weapons, as the next test shows.
    constexpr int upgradesOnly = UIBaseSkill::upgradesFirst;
    EnterArena();
    GiveWeapon(pistol);
    // The draws: the weapon, 0 to 99 for a single attribute, then the pair's first slot.
    EXPECT_EQ(Roll({0, 0.515f, 1}, upgradesOnly), (Offers{{pistol, Level, 31}, {pistol, Level, 4}}));
    EXPECT_EQ(Roll({0, 0.505f, 0, 0}, upgradesOnly), (Offers{{pistol, Level, 4}, {pistol, Level, 12}}));

    Upgrade(Property::Attack, Property::AttackCD);
    // Slots 1 and 2 have reached their limit, so the third fills both places of the pair.
    EXPECT_EQ(Roll({0, 1}, upgradesOnly)[0].code, 33);
    EXPECT_TRUE(Util::GetPropertyStr(Property::Repel, pistol, 3).ends_with("100%"));
    Upgrade(Property::Repel);
    EXPECT_EQ(Roll({}, upgradesOnly), (Offers{{pistol, Level, 4}}));

    // None raises the level without spending a slot. These two bring the pistol from level 3 to 5,
    // where the super is offered.
    Upgrade(Property::None);
    Upgrade(Property::None);
    EXPECT_EQ(Roll({}, upgradesOnly), (Offers{{pistol, Super}}));
}

TEST_F(WeaponBaseTest, NewWeaponsAreOfferedWhileThereIsRoomAndASpentWeightFallsToTheFirst) {
    using Ids = std::vector<int>;
    const auto ids = [](const std::vector<WeaponOffer>& offers) {
        Ids offered;
        for (const WeaponOffer& offer : offers) offered.push_back(offer.id);
        return offered;
    };
    EnterArena();
    const Ids inTableOrder = {HeroSkill::Firework, HeroSkill::Slingshot, HeroSkill::EnergyShot};
    EXPECT_EQ(ids(Roll({1, 1, 1}, UIBaseSkill::upgradesFirst)), inTableOrder);
    const Ids highDraws = ids(Roll({1, 1, 1}));
    ASSERT_EQ(highDraws.size(), 3u);
    // A draw of 1 first lands at the far end of the weights. Drawn again, it points at weight
    // already spent, and the choice falls to the first row left: Firework, then Slingshot.
    EXPECT_NE(highDraws[0], HeroSkill::Firework);
    EXPECT_EQ(highDraws[1], HeroSkill::Firework);
    EXPECT_EQ(highDraws[2], HeroSkill::Slingshot);

    // Five weapons fill the hero's room, so from here on an offer has to be for one already held.
    for (const int id : {pistol, HeroSkill::Owl, HeroSkill::Mine, HeroSkill::Laser, HeroSkill::Snowman}) {
        GiveWeapon(id);
    }
    for (int roll = 0; roll < 10; ++roll) {
        for (const int id : ids(Roll({}))) EXPECT_TRUE(Hero().GetSkill(id)) << id;
    }
}

TEST_F(WeaponBaseTest, AnOfferWeighsALevelAtTwoAndASuperAtFiveAgainstANewWeaponsOne) {
    EnterArena();
    GiveWeapon(pistol);
    int newWeapons = 0;
    for (const HeroSkillConfigData& row : Entities().GetSkillCfgs()) {
        // Leaves out starting weapons and rows that name themselves as their super. Counting from
        // the table keeps the total right when weapons are added to it.
        const bool isNew = !row.isInitialWeapon && row.superSkill != row.skillID;
        if (isNew && AppContext::Player().SkillHasUnlock(row.skillID)) ++newWeapons;
    }
    for (const auto& [level, weight] : {std::pair{1, 2}, std::pair{5, 5}}) {
        GiveWeapon(pistol, level);
        // The pistol's row comes first, and the first new weapon after it.
        const float total = static_cast<float>(weight + newWeapons);
        // The draw is scaled by the total weight, so a hair below the pistol's share picks the
        // pistol and a hair above picks the next row. At level 5 the share is 5 because the super
        // is on offer.
        EXPECT_EQ(Roll({(static_cast<float>(weight) - 0.01f) / total}).at(0).id, pistol) << level;
        EXPECT_EQ(Roll({(static_cast<float>(weight) + 0.01f) / total}).at(0).id, HeroSkill::Firework) << level;
    }
}

TEST_F(WeaponBaseTest, AnUpgradesTextShowsACountAsItIsAndAShareAsAPercentage) {
    EnterArena();
    GiveWeapon(pistol);
    Upgrade(Property::Repel);
    struct Case {
        Property property;
        int slot;
        std::string text;
    };
    // The number comes from the slot, the row from the times that property was taken. Slot 3
    // therefore reads 2 from row 2 for Repel but 1 from row 1 for BulletNum. Slot 4 is the
    // attribute that comes alone.
    for (const Case& c : {
             Case{Property::Attack, 1, "Damage +10%"},
             Case{Property::AttackCD, 2, "Cooldown -30%"},
             Case{Property::Repel, 3, "Knock-back +200%"},  // taken once, so the next comes from the second row
             Case{Property::BulletNum, 3, "Projectiles +1"},
             Case{Property::BulletSize, 4, "Projectile size +50%"},
             Case{Property::None, 1, ""},
         }) {
        EXPECT_EQ(Util::GetPropertyStr(c.property, pistol, c.slot), c.text);
    }
}

TEST_F(WeaponBaseTest, AGunModelKicksAndComesToRestAndKnowsItsMuzzle) {
    EnterArena();
    auto& gun = Entities().Create<Pistol>("Pistol", {}, nullptr, {true});
    // Looks the clip up anew at each call, as the animator changes it between the steps.
    const auto clip = [&] { return Require(gun.GetNode().GetComponent<Animator>().CurrentClip(), "clip").name; };
    gun.Shoot();
    Step(4);
    EXPECT_EQ(clip(), "jiguangqiaang");
    // The kick is still playing after 4 ticks, or 0.125 s, and has given way to the rest clip by
    // the sixth.
    Step(2);
    EXPECT_EQ(clip(), "jiguangqiaang_stop");
    EXPECT_GT(gun.ShootPoint().x, gun.GunPoint().x);
    EXPECT_GT(Entities().Create<EnergyShot>("EnergyShot", {3, 0, 0}).ShootPoint().x, 3);
}

}  // namespace
}  // namespace horde
