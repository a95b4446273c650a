/// A battle in which a weapon fires from rows of the test's own, so that tuning the shipped ones changes no test.
#pragma once

#include "data/HeroSkill.h"
#include "support/BattleFixture.h"

namespace horde {

class WeaponFixture : public BattleFixture {
protected:
    /// Gives a base weapon a bullet row of the suite's usual cells with these on top, and its super a row of the same
    /// shape that adds nothing.
    void SetRows(int baseId, const Cells& cells = {}) {
        constexpr int toSuper = HeroSkill::SubmachineGun - HeroSkill::Pistol;
        Cells base = {{"findCloest", "true"}, {"bBulletScale", "true"}};
        Cells super = base;
        for (const Cells& layer : {usualCells, cells}) {
            for (const auto& cell : layer) {
                base.push_back(cell);
                if (cell.first == "size" || cell.first == "collisionStyle") super.push_back(cell);
            }
        }
        base.emplace_back("iD", std::to_string(baseId));
        super.emplace_back("iD", std::to_string(baseId + toSuper));
        AddRow("BulletConfig", base);
        AddRow("BulletConfig", super);
    }

    /// The damage taken.
    static int64_t Hurt(const Enemy& monster) { return monster.totalHP - monster.Life(); }
    /// The same, in multiples of the hero's attack.
    static float Hits(const Enemy& monster) { return static_cast<float>(Hurt(monster)) / Hero().Attack(); }

    /// Crowd avoidance makes even those who stand still tremble a little.
    static testing::AssertionResult Near(Vector3 actual, Vector3 expected) {
        if (Distance(actual, expected) < 0.005f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
    }

    Cells usualCells;
};

}  // namespace horde
