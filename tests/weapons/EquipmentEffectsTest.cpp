/*
 * Sets off the hero's equipment effects among dummies and measures the life these lose. The
 * constructor first evens out the effect rows, then enters the arena, so damage can be written as
 * a multiple of the hero's attack. A test switches an effect on through a setter of the hero,
 * triggers it by a strike, by healing or by a direct call, and lets frames pass before it reads
 * the loss. Effects are looked up among the living entities, and their position tells whether they
 * follow the hero or stay behind.
 */
#include "framework/GameConfig.h"
#include "support/BattleFixture.h"
#include "weapons/equipment/CircleGuard.h"
#include "weapons/equipment/SkillFire.h"

namespace horde {
namespace {

// Must equal the life a dummy is spawned with, as Lost subtracts the remaining life from it.
constexpr int64_t fullLife = 1'000'000;

class EquipmentEffects : public BattleFixture {
protected:
    /// Every effect deals the hero's attack once over.
    EquipmentEffects() {
        // Relies on the ids from Storm to Fire being consecutive. The rows are changed before
        // EnterArena, and no knockback is set, so that a hit does not push a dummy out of the
        // range under test.
        for (int id = EquipBulletId::Storm; id <= EquipBulletId::Fire; ++id) {
            SetRow("EquipBullet", {{"iD", std::to_string(id)}, {"magnification", "1"}, {"knockback", "0"}});
        }
        EnterArena();
    }

    static int64_t Lost(const Enemy& dummy) { return fullLife - dummy.Life(); }
    static int64_t Attack() { return ToInt64(Hero().Attack()); }

    // Adds the damage and applies it in the same call, so a test can look for the effect without
    // stepping a frame.
    static void Strike(PlayerDamageType type) {
        Hero().AddDamage(1, type);
        Hero().ApplyDamage();
    }
};

TEST_F(EquipmentEffects, AHurtPulseGrowsWhereItWasMadeHitsOnceAndCoolsDown) {
    const Enemy& near = SpawnDummy({0, 2});
    const Enemy& inBonusRange = SpawnDummy({0, -4});
    const Enemy& beyond = SpawnDummy({-6, 0});
    Hero().SetExImpulse({true, 0, 0, 0.5f});
    Hero().SetExImpulseHurt(1);
    Hero().cds[SkillTimer::Impulse] = 2;
    Strike(PlayerDamageType::Collision);
    Steer({1, 0});
    Step(2);
    EXPECT_EQ(Lost(near), 0);
    Strike(PlayerDamageType::Collision);
    ASSERT_EQ(Living<Impulse>().size(), 1u);
    // The hero has walked for two frames, yet the pulse lies at the origin. It therefore came from
    // the first strike, and the second fell into the cooldown.
    EXPECT_LT(Length(Living<Impulse>()[0]->GetNode().Position()), 0.01f);

    RunFor(2);
    // One attack from the row and one more from the hurt bonus of 1. The dummy at distance 4 is
    // reached as well, the one at 6 is not.
    EXPECT_EQ(Lost(near), 2 * Attack());
    EXPECT_EQ(Lost(inBonusRange), 2 * Attack());
    EXPECT_EQ(Lost(beyond), 0);
    EXPECT_TRUE(Living<Impulse>().empty());
    // The pulse is gone and the two seconds have run out, so a strike works again.
    Strike(PlayerDamageType::Collision);
    EXPECT_EQ(Living<Impulse>().size(), 1u);
}

TEST_F(EquipmentEffects, AHealingPulseFollowsAndStrikesWithTheAmountHealed) {
    const Enemy& dummy = SpawnDummy({0, 2});
    Hero().SetExRecoverImpulse({true, 2, 0, 0});
    Hero().AddHp(EAddHpType::Vampirism, 0.5f);
    Steer({1, 0});
    RunFor(0.3f);
    // Unlike the pulse made by a hurt, this one stays with the hero while he walks.
    EXPECT_LT(Distance(Living<Impulse>().at(0)->Position(), Hero().Position()), 0.1f);
    RunFor(0.5f);
    // The healed half of the maximum life times the setter's 2; the hero's attack plays no part.
    EXPECT_EQ(Lost(dummy), Hero().maxHP / 2 * 2);
}

TEST_F(EquipmentEffects, AShockWaveShieldFiresOnce) {
    Hero().SetExRulerImpulse({true, 1, 0, 0});
    Strike(PlayerDamageType::Collision);
    Strike(PlayerDamageType::Collision);
    EXPECT_EQ(Living<Impulse>().size(), 1u);
}

TEST_F(EquipmentEffects, AFollowingRingLastsExactlyAsLongAsItsHero) {
    Hero().SetExRadiaSize(1);
    Hero().CreateRadia(Hero().foot, Hero().Position());
    Hero().ThrowRadia({});
    Steer({0, 0.2f});
    RunFor(6);
    ASSERT_EQ(Living<RadiaGuard>().size(), 1u);
    EXPECT_FLOAT_EQ(Living<RadiaGuard>()[0]->Size(), 3);
    EXPECT_LT(Distance(Living<RadiaGuard>()[0]->Position(), Hero().Position()), 0.1f);

    // A new player takes the old one's place. The ring had outlasted six seconds, but must be gone
    // a frame after its own hero.
    Entities().CreatePlayer({}, false);
    Step();
    EXPECT_TRUE(Living<RadiaGuard>().empty());
}

TEST_F(EquipmentEffects, AStormWipesOutEnemyBulletsButNotPickups) {
    // References are used because the bullet is destroyed during the test, and a plain pointer
    // could not tell whether it still lives.
    const EntityRef<Entity> bullet = &Entities().CreateEntity("EnemyBullet", {0.9f, 0, 0});
    const EntityRef<Entity> food = &Entities().CreateEntity("Food", {-1.5f, 0, 0});
    Hero().SetExBulletStorm(true);
    Strike(PlayerDamageType::Bullet);
    EXPECT_TRUE(Living<Storm>().empty());  // it takes a reduction against bullets too

    Hero().SetExBulletHurtDefense(0.1f);
    Strike(PlayerDamageType::Bullet);
    Step();
    EXPECT_FALSE(bullet.Living());
    RunFor(1.4f);
    EXPECT_TRUE(food.Living());
}

TEST_F(EquipmentEffects, ABlastHurtsInItsFirstFrameOnly) {
    const Enemy& first = SpawnDummy({3, 0});
    Hero().SetExBoom({true, 1});
    Hero().CreateBoom(first);
    Step();
    // Appears half a unit from the centre while the blast can still be seen, but after the frame
    // in which it hurts.
    const Enemy& late = SpawnDummy({3.5f, 0});
    RunFor(0.5f);
    EXPECT_EQ(Lost(first), 2 * Attack());
    EXPECT_EQ(Lost(late), 0);
}

TEST_F(EquipmentEffects, FireBurnsAndSlowsAtItsIntervalAndAReusedPatchStartsAfresh) {
    Enemy& dummy = SpawnDummy({3, 3});
    // The second round uses fire again after the first patch was destroyed in mid-interval. A
    // timer left over from it would upset the counts below.
    for (int use = 1; use <= 2; ++use) {
        Hero().ThrowFire({.slow = 0.5f, .has = true, .duration = 0.6f});
        PlaceHero({0, -3.0f * static_cast<float>(use)});
        Place(dummy, Vector2(Living<SkillFire>().at(0)->Position()));
        const int64_t before = Lost(dummy);
        RunFor(0.4f);
        // Hits fall at about 0, 0.5 and 1 s: one by 0.4 s, three by 1.2 s.
        EXPECT_EQ(Lost(dummy) - before, Attack());
        RunFor(0.8f);
        EXPECT_EQ(Lost(dummy) - before, 3 * Attack());
        EXPECT_TRUE(dummy.HasDebuff(EDeBuffType::ReduceSpeed));
        Living<SkillFire>().at(0)->Destroy();  // with a timer pending
        Step();
    }
}

// The wait before a repeat hit is counted down frame by frame in float32: at 30 frames a second, 0.5 s less fifteen
// frames is still a little above zero, so the repeat comes in the sixteenth frame after the hit, not the fifteenth.
TEST_F(EquipmentEffects, FireCountsItsIntervalDownFrameByFrame) {
    frameSeconds = 1.0f / 30;
    Enemy& dummy = SpawnDummy({3, 3});
    Hero().ThrowFire({.slow = 0.5f, .has = true, .duration = 0});
    PlaceHero({0, -3});
    Place(dummy, Vector2(Living<SkillFire>().at(0)->Position()));
    std::vector<int> hitFrames;
    for (int frame = 1; frame <= 40; ++frame) {
        const int64_t before = Lost(dummy);
        Step();
        if (Lost(dummy) != before) hitFrames.push_back(frame);
    }
    // With hits 16 frames apart, 40 frames hold three of them if the first comes by frame 8. The
    // assertion also guards the indexing below.
    ASSERT_EQ(hitFrames.size(), 3u) << testing::PrintToString(hitFrames);
    EXPECT_EQ(hitFrames[1] - hitFrames[0], 16);
    EXPECT_EQ(hitFrames[2] - hitFrames[1], 16);
}

}  // namespace
}  // namespace horde
