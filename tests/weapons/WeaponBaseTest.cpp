#include "engine/core/Random.h"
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
        frameSeconds = 1.0f / 32;
        SetRow("HeroSkillConfig", {{"skillID", to_string(pistol)}, {"limit1", "1"}, {"limit2", "1"}, {"limit3", "1"}});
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

    static void Upgrade(Property first, Property second = Property::None) { Hero().LoadSkill(pistol, first, second); }

    /// The frames, counted from 1, in which a shot appeared.
    std::vector<int> ShotFrames(int frames) {
        std::vector<int> fired;
        int newest = -1;
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            for (const PistolBullet* shot : Living<PistolBullet>()) {
                if (shot->EntityId > newest) fired.push_back(frame);
                newest = std::max(newest, shot->EntityId);
            }
        }
        return fired;
    }

    static std::vector<WeaponOffer> Roll(std::vector<float> draws, int type = 1) {
        UIBaseSkill window;
        window.type = type;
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
    EXPECT_EQ(ShotFrames(20), (std::vector{2, 6, 10}));  // a new main weapon skips one tick

    RunFor(0.5f);
    weapon.AttackSpeed = 0;
    ASSERT_TRUE(RunUntil([] { return Living<PistolBullet>().empty(); }));
    ASSERT_TRUE(RunUntil([] { return !Living<PistolBullet>().empty(); }));
    EXPECT_EQ(Living<PistolBullet>().size(), 3u);
}

TEST_F(WeaponBaseTest, UpgradesReadTheRowOfTheTimesTakenAndKnockBackPilesUp) {
    EnterArena();
    const PlayerSkill& weapon = GiveWeapon(pistol);
    Upgrade(Property::Repel, Property::AttackCD);
    EXPECT_FLOAT_EQ(weapon.MaxCD, 0.7f);
    Upgrade(Property::Attack, Property::AttackCD);
    Upgrade(Property::Attack, Property::BulletSize);
    EXPECT_FLOAT_EQ(weapon.Magnification, 2.3f);
    EXPECT_FLOAT_EQ(weapon.MaxCD, 0.5f);  // never below half
    EXPECT_FLOAT_EQ(weapon.Repel, 3);
    EXPECT_FLOAT_EQ(weapon.BulletSize, 0.3f);
    EXPECT_EQ(weapon.BombRange, 0);
}

TEST_F(WeaponBaseTest, ASuperAddsItsBasesRowAndBooksItsDamageOnTheBase) {
    SetRow("BulletConfig",
           {{"iD", to_string(HeroSkill::SubmachineGun)}, {"cd", "0.5"}, {"magnification", "1"}, {"attackCnt", "2"}});
    EnterArena();
    const Enemy& target = SpawnDummy({3, 0});
    const PlayerSkill& weapon = GiveWeapon(HeroSkill::SubmachineGun);
    EXPECT_FLOAT_EQ(weapon.Magnification, 3);
    EXPECT_FLOAT_EQ(weapon.MaxCD, 1.2f);
    EXPECT_EQ(weapon.MaxAttackCnt, 3);
    RunFor(1);
    EXPECT_LT(target.Life(), target.totalHP);
    EXPECT_EQ(Record().hurtList.Get(pistol), Hurt(target));
}

TEST_F(WeaponBaseTest, APistolShotBurstsOnItsLastHit) {
    SetRows(pistol, {{"penetrateNum", "2"}, {"cd", "10"}});
    EnterArena();
    const Enemy* row[] = {&SpawnDummy({2, 0}), &SpawnDummy({3.5f, 0}), &SpawnDummy({5, 0})};
    Step();
    GiveWeapon(pistol);
    RunFor(0.75f);
    EXPECT_EQ(Hits(*row[0]), 2);
    EXPECT_EQ(Hits(*row[1]), 2);
    EXPECT_TRUE(row[2]->IsFull());
    ASSERT_EQ(Living<PistolBullet>().size(), 1u);
    EXPECT_FALSE(Living<PistolBullet>()[0]->Collision);
}

TEST_F(WeaponBaseTest, TheAimMovesOnWhenItsTargetDies) {
    EnterArena();
    Enemy& near = SpawnDummy({2, 0});
    SpawnDummy({-4, 0});
    Step();
    GiveWeapon(pistol);
    Step();
    EXPECT_GT(Hero().BodyLocalScaleX(), 0);
    Kill(near);
    Step(2);
    EXPECT_LT(Hero().BodyLocalScaleX(), 0);
    EXPECT_NEAR(Hero().targetPos->Position().x, -4, 0.01f);
}

TEST_F(WeaponBaseTest, TheOfferVariesItsCodesAndRunsOutGracefully) {
    using enum WeaponOffer::Kind;
    using Offers = std::vector<WeaponOffer>;
    constexpr int upgradesOnly = UIBaseSkill::upgradesFirst;
    EnterArena();
    GiveWeapon(pistol);
    // The draws: the weapon, 0 to 99 for a single attribute, then the pair's first slot.
    EXPECT_EQ(Roll({0, 0.515f, 1}, upgradesOnly), (Offers{{pistol, Level, 31}, {pistol, Level, 4}}));
    EXPECT_EQ(Roll({0, 0.505f, 0, 0}, upgradesOnly), (Offers{{pistol, Level, 4}, {pistol, Level, 12}}));

    Upgrade(Property::Attack, Property::AttackCD);
    EXPECT_EQ(Roll({0, 1}, upgradesOnly)[0].code, 33);
    EXPECT_TRUE(Util::GetPropertyStr(Property::Repel, pistol, 3).ends_with("100%"));
    Upgrade(Property::Repel);
    EXPECT_EQ(Roll({}, upgradesOnly), (Offers{{pistol, Level, 4}}));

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
    EXPECT_NE(highDraws[0], HeroSkill::Firework);
    EXPECT_EQ(highDraws[1], HeroSkill::Firework);
    EXPECT_EQ(highDraws[2], HeroSkill::Slingshot);

    for (const int id : {pistol, HeroSkill::Owl, HeroSkill::Mine, HeroSkill::Laser, HeroSkill::Snowman}) {
        GiveWeapon(id);
    }
    for (int roll = 0; roll < 10; ++roll) {
        for (const int id : ids(Roll({}))) EXPECT_TRUE(Hero().GetSkill(id)) << id;
    }
}

TEST_F(WeaponBaseTest, AGunModelKicksAndComesToRestAndKnowsItsMuzzle) {
    EnterArena();
    auto& gun = Entities().Create<Pistol>("Pistol", {}, nullptr, {true});
    const auto clip = [&] { return Require(gun.GetNode().GetComponent<Animator>().CurrentClip(), "clip").name; };
    gun.Shoot();
    Step(4);
    EXPECT_EQ(clip(), "jiguangqiaang");
    Step(2);
    EXPECT_EQ(clip(), "jiguangqiaang_stop");
    EXPECT_GT(gun.ShootPoint().x, gun.GunPoint().x);
    EXPECT_GT(Entities().Create<EnergyShot>("EnergyShot", {3, 0, 0}).ShootPoint().x, 3);
}

}  // namespace
}  // namespace horde
