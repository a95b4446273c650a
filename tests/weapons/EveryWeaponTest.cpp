// Each weapon of the sample content, through all that can happen to it in a battle.
#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "engine/io/Resources.h"
#include "engine/motion/Tweens.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/GameConfig.h"
#include "support/BattleFixture.h"
#include "weapons/PlayerSkill.h"
#include "weapons/UIBaseSkill.h"

namespace horde {
namespace {

std::vector<int> BaseWeapons() {
    std::vector<int> ids;
    // Base weapons lie 100 apart, which leaves room for their level rows at id + level. The ids
    // between the two ranges are left out.
    for (int id = HeroSkill::Pistol; id <= HeroSkill::Dagger; id += 100) ids.push_back(id);
    for (int id = HeroSkill::Firework; id <= HeroSkill::Laser; id += 100) ids.push_back(id);
    return ids;
}

class EveryWeapon : public BattleFixture, public testing::WithParamInterface<int> {
protected:
    // Sixteen dummies in steps of 22.5 degrees make a full turn, at distances of 1.3, 2.1, 2.9 and
    // 3.7 in rotation. Weapons of short and long reach, aimed anywhere, thus find something to
    // hit.
    void Surround() {
        for (int i = 0; i < 16; ++i)
            SpawnDummy(Rotated(Vector2(1.3f + 0.8f * static_cast<float>(i % 4), 0), 22.5f * static_cast<float>(i)));
    }

    /// Also lets the weapon go on for a while, so that what comes next finds its projectiles in flight.
    bool DealsDamage() {
        // Damage is read under the base weapon's id. As the test also calls this after the change
        // to a super, the super's damage has to be booked under that same id.
        const auto dealt = [] { return Record().hurtList.Get(GetParam()); };
        const int64_t before = dealt();
        const bool did = PlayUntil([&] { return dealt() > before; }, 15);
        PlayFor(1);
        return did;
    }

    void LevelUp(int level) {
        const auto& row = Require(Entities().GetSkillLevelCfgById(GetParam() + level), "level row");
        // The property column changes with the level: level 2 takes column 3, level 3 column 1,
        // level 4 column 2.
        Hero().AddSkill(GetParam(), Util::GetProperty(row, 1 + level % 3), row.parameterOnly);
    }

    static void ExpectOfferable(int id) {
        const HeroSkillConfigData& row = Require(Entities().GetSkillCfgById(id), "weapon row");
        EXPECT_TRUE(Resources::Find<Sprite>(row.path)) << "icon of " << id;
        EXPECT_FALSE(row.skillName.empty() || row.skilltxt.empty()) << id;
    }

    // A boss's death sweeps the other monsters away, so callers surround the hero anew. The
    // reference turns empty once the boss is gone, which ends the wait.
    void ClearFieldByBossDeath() {
        Enemy& boss = SpawnMonster(dummyBoss, {0, 6});
        const EntityRef<Enemy> dying = &boss;
        Kill(boss);
        ASSERT_TRUE(PlayUntil([&] { return !dying; }));
    }
};

TEST_P(EveryWeapon, FightsLevelsTurnsSuperAndLeavesNothingBehind) {
    constexpr int level = arenaLevel + 1;
    frameSeconds = 1.0f / 30;
    AddLevel(level);
    for (int wave = 1; wave <= 3; ++wave) AddBossGroup(level, wave, 1'000'000 + wave);  // so that no death wins
    EnterLevel(level);
    // Counted once the level is running, so that at the end any loop beyond this number is one
    // that a weapon left playing.
    const size_t music = ports.sound.loops.size();
    const int id = GetParam();
    const int superId = Require(Entities().GetSkillCfgById(id), "weapon row").superSkill;
    ExpectOfferable(id);
    ExpectOfferable(superId);
    // An initial weapon may already be in the hero's hands. Weapons and records are both emptied,
    // so that GiveWeapon starts it at level 1.
    if (Entities().GetSkillCfgById(id)->isInitialWeapon) {
        Hero().UnloadAllSkill();
        Record().allSkill.clear();
        Record().allSkillAttList.clear();
    }

    Surround();
    GiveWeapon(id);
    EXPECT_TRUE(DealsDamage()) << "at level 1";
    ClearFieldByBossDeath();
    Surround();
    for (int next = 2; next <= GameConfig::MaxSkillLv; ++next) {
        LevelUp(next);
        PlayFor(0.3f);
    }
    EXPECT_EQ(Require(Hero().GetSkill(id), "weapon").Level, GameConfig::MaxSkillLv);
    EXPECT_TRUE(DealsDamage()) << "at the top level";

    // One more AddSkill at the top level turns the weapon into its super: the base id disappears
    // from the hero, and the super's id is found after the revive.
    Hero().AddSkill(id, Property::None, Property::None);
    EXPECT_FALSE(Hero().GetSkill(id));
    EXPECT_TRUE(DealsDamage()) << "as a super";

    KillHero();
    ASSERT_TRUE(PlayUntil([] { return !Hero().Destroyed(); }));
    EXPECT_TRUE(Hero().GetSkill(superId));
    ClearFieldByBossDeath();
    Surround();
    EXPECT_TRUE(DealsDamage()) << "after a revive and a boss's death";

    // Leaving the battle must end whatever the weapon started. The projectiles still in flight
    // from the last DealsDamage make this a real test of entities, tweens and routines.
    GoHome();
    EXPECT_TRUE(Entities().AllMove().empty() && Entities().AllStatic().empty());
    EXPECT_EQ(engine.GetTweens().Count(), 0u);
    EXPECT_EQ(AppContext::Routine().Count() + GameContext::Routine().Count(), 0u);
    RunFor(0.5f);  // a sound that was asked for in the last frame would start now
    EXPECT_EQ(ports.sound.loops.size(), music);
}

INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeapon, testing::ValuesIn(BaseWeapons()), testing::PrintToStringParamName());

}  // namespace
}  // namespace horde
