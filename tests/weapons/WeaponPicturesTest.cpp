// Each weapon of the sample content as the real renderer draws it, with the outlines of what it hits on top.
// HORDE_WEAPON_PICTURES=/some/folder keeps the pictures there, one set for each weapon, to be looked at.
#include <cstdlib>

#include "data/AutoGenerate/WeaponRows.h"
#include "data/HeroSkill.h"
#include "desktop/Screenshot.h"
#include "framework/GameConfig.h"
#include "support/BattleFixture.h"
#include "weapons/PlayerSkill.h"

namespace horde {
namespace {

std::vector<int> AllWeapons() {
    std::vector<int> ids;
    for (const int kind :
         {HeroSkill::Pistol, HeroSkill::SubmachineGun, HeroSkill::Firework, HeroSkill::RoyalSaluteCannon}) {
        const int count = kind < HeroSkill::Firework ? 7 : 12;
        for (int n = 0; n < count; ++n) ids.push_back(kind + 100 * n);
    }
    return ids;
}

/// How many pixels differ between two pictures of the same size.
int Changed(const Bitmap& before, const Bitmap& after) {
    int changed = 0;
    for (int y = 0; y < before.Size().y; ++y) {
        for (int x = 0; x < before.Size().x; ++x) {
            const Pixel a = before.At(x, y);
            const Pixel b = after.At(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++changed;
        }
    }
    return changed;
}

class WeaponPictures : public BattleFixture, public testing::WithParamInterface<int> {
protected:
    WeaponPictures() {
        engine.GetInput().screenSize = {360, 640};
        OffScreenRenderer();
        GameConfig::IsShowCollison = true;
    }

    void Keep(const Bitmap& picture, std::string_view moment) const {
        const char* folder = std::getenv("HORDE_WEAPON_PICTURES");
        if (!folder || !*folder) return;
        picture.SavePng(Path(folder) / fmt::format("{}_{}.png", GetParam(), moment));
    }
};

TEST_P(WeaponPictures, AFiringWeaponIsDrawn) {
    EnterArena();
    // A ring near the hero and a file further up, for the weapons that reach far.
    for (int i = 0; i < 8; ++i) SpawnDummy(Rotated(Vector2(1.6f, 0), 45.0f * static_cast<float>(i)));
    for (int i = 0; i < 4; ++i) SpawnDummy({0.4f, 3.0f + 1.2f * static_cast<float>(i)});
    RunFor(0.2f);
    const Bitmap quiet = Screenshot();

    const int id = GetParam();
    GiveWeapon(id);
    const int booked = id / 10000 % 100 % 2 == 0 ? Require(Entities().GetSkillCfgById(id), "row").commonSkill : id;
    const auto dealt = [booked] { return Record().hurtList.Get(booked); };
    ASSERT_TRUE(PlayUntil([&] { return dealt() > 0; }, 15));
    const Bitmap hit = Screenshot();
    Keep(hit, "a");
    EXPECT_GT(Changed(quiet, hit), 50);
    for (const auto& [seconds, moment] : {std::pair{0.12f, "b"}, {0.25f, "c"}, {0.5f, "d"}}) {
        PlayFor(seconds);
        Keep(Screenshot(), moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponPictures, testing::ValuesIn(AllWeapons()), testing::PrintToStringParamName());

}  // namespace
}  // namespace horde
