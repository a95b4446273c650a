/// The base of the windows that offer weapons at a level-up: it rolls the offer when the window opens. The window
/// shows it, and hands the pick to Player::AddSkill.
#pragma once

#include <vector>

#include "data/WeaponEnums.h"
#include "ui/UIBase.h"

namespace horde {

struct HeroSkillConfigData;
struct HeroSkillLevelConfigData;
struct ParameterDescConfigData;

struct WeaponOffer {
    enum class Kind { Level = 1, Super = 2 };  // a new weapon counts as a level

    static constexpr int noAttribute = -1;  // a new weapon, a super, or a level that has nothing left to raise
    static constexpr int onlyAttribute = 4;

    int id = 0;  // always that of the base weapon
    Kind kind = Kind::Level;
    /// One of the two above, or two digits from 1 to 3. Each digit is a slot for Util::GetProperty.
    int code = noAttribute;

    bool IsPair() const { return code > 10; }
    bool operator==(const WeaponOffer&) const = default;
};

class UIBaseSkill : public UIBase {
public:
    /// With this `type`, new weapons are offered only when nothing can be upgraded.
    static constexpr int upgradesFirst = 2;

    /// Rolls at most three offers into `showSkillList`.
    void SetData();

    /// The row of a weapon's `level`, whose attributes are offered when the weapon stands one below it, and of
    /// level 1, which tells whether the weapon has single attributes. None there is a MissingRow.
    static const HeroSkillLevelConfigData& LevelRow(const HeroSkillConfigData& weapon, int level);
    /// The slots whose attributes an offer of the weapon's `level` may name, before the limits of what the battle has
    /// taken: each of 1 to 3 that the level's row fills, then WeaponOffer::onlyAttribute when the weapon has single
    /// attributes. A level row that is not there is a MissingRow.
    static std::vector<int> SlotsOffered(const HeroSkillConfigData& weapon, int level);

    int type = 1;
    std::vector<WeaponOffer> showSkillList;

protected:
    void Init(const std::any& /*data*/) override { SetData(); }

private:
    struct Candidate {
        const HeroSkillConfigData* weapon;
        WeaponOffer::Kind kind;
        int weight;
    };

    void ListCandidates();
    size_t Draw(int total) const;
    /// Adds an offer for an owned weapon's next level. Answers whether the weapon may be drawn again.
    bool OfferLevel(const HeroSkillConfigData& weapon);

    std::vector<Candidate> canSelectSkillList;
    std::vector<Candidate> canGetSkillList;
};

namespace Util {

/// Slots 1 to 3 are the row's three attributes; any other is its `parameterOnly`.
Property GetProperty(const HeroSkillLevelConfigData& cfg, int attIndex);
float GetPropertyVal(const HeroSkillLevelConfigData& cfg, int attIndex);
/// Describes what taking that attribute once more would add. Empty for no attribute.
std::string GetPropertyStr(Property property, int skillId, int attIndex);
/// The words for an attribute, which slot `attIndex` of level row `levelRow` offers. None is a MissingRow.
const ParameterDescConfigData& DescriptionOf(Property property, int levelRow, int attIndex);

}  // namespace Util
}  // namespace horde
