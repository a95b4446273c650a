/*
 * Fills the arena with 300 monsters, arms the hero with five weapons at their top level, and holds
 * the largest number of draw calls seen in eight screenshots against a limit of 30.
 */
#include "data/HeroSkill.h"
#include "desktop/Screenshot.h"
#include "engine/core/Random.h"
#include "framework/GameConfig.h"
#include "support/BattleFixture.h"

namespace horde {
namespace {

using DrawCallsTest = BattleFixture;

TEST_F(DrawCallsTest, AFightWithThreeHundredMonstersOfEveryKindTakesAtMostThirty) {
    realWindows = true;
    EnterArena();
    std::vector<int> kinds;
    // The walk ends at the first id without a row, so kinds behind a gap would not be covered.
    for (int id = 1001; Entities().GetMonster(id); ++id) kinds.push_back(id);
    for (int i = 0; i < 300; ++i) {
        // The huge life keeps the crowd complete under fire.
        SpawnMonster(kinds.at(i % kinds.size()), {Random::Range(-4.0f, 4.0f), Random::Range(-7.0f, 7.0f)}, 1'000'000);
    }
    for (const int weapon :
         {HeroSkill::Pistol, HeroSkill::Firework, HeroSkill::Bumerang, HeroSkill::ThunderCode, HeroSkill::Laser}) {
        GiveWeapon(weapon, GameConfig::MaxSkillLv);
    }

    int most = 0;
    for (int look = 0; look < 8; ++look) {
        Hero().HpTest(false);
        RunFor(0.4f);
        Screenshot();
        most = std::max(most, OffScreenRenderer().DrawCalls());
    }
    RecordProperty("drawCalls", most);
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 30);
}

}  // namespace
}  // namespace horde
