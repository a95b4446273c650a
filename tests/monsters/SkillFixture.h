/// A battle in which a monster of a test's own class runs one skill group.
#pragma once

#include "data/skills/SkillGroupData.h"
#include "engine/scene/Template.h"
#include "framework/AppContext.h"
#include "framework/managers/MainAssetManager.h"
#include "support/BattleFixture.h"

namespace horde {

using Hooks = std::vector<std::string>;

// The id is the number of the kind, so two skills of one kind share an id. Pass st and et as
// arguments, not in `params`, since they are set on top of it.
inline std::shared_ptr<SkillData> Does(ESkillType kind, float st, float et, ParamMap params = {}) {
    params.Set(SkillParam::st, st);
    params.Set(SkillParam::et, et);
    return std::make_shared<SkillData>(
        SkillData{.id = EnumValue(kind), .paramDic = std::make_shared<ParamMap>(params)});
}

// `Monster` and `className` must name the same class: the text goes into the config row and the
// template, the type into the casts.
template <class Monster>
class SkillFixture : public BattleFixture {
protected:
    static constexpr int performerId = 9950;
    static constexpr float repeat = 2;  // trigger symbols
    static constexpr float atDeath = 999;

    /// The hero stands at (5, 0).
    explicit SkillFixture(std::string className, int attack = 0) : className(std::move(className)) {
        // `this->` is needed here, because the parameter of the same name has already been moved
        // from.
        AddRow("MonsterConfig", {{"monsterID", std::to_string(performerId)},
                                 {"path", this->className},
                                 {"monsterType", "3"},
                                 {"monsterHp", "100"},
                                 {"monsterDmg", std::to_string(attack)},
                                 {"monsterSpeed", "2"},
                                 {"size", "0.5"}});
        EnterArena();
        PlaceHero({5, 0});
    }

    /// A monster of speed 2 at the origin, with one group.
    Monster& Perform(float timeAxis, const SharedList<SkillData>& skills, float symbol = repeat) {
        const auto group = std::make_shared<SkillGroupData>();
        group->timeAxis = timeAxis;
        group->skillList = std::make_shared<SharedList<SkillData>>(skills);
        // Starting from the defaults means that a test's group differs from them only in its
        // symbol.
        group->triggerParam = std::make_shared<ParamMap>(TriggerParam::Defaults());
        group->triggerParam->Set(TriggerParam::symbol, symbol);
        // The groups are filed under the performer's id, not given to a monster, so they are set
        // before the spawn below.
        SetSkillGroups(performerId, SkillFileText({group}));

        Node& node = InstantiateText(
            className, R"({"extends": "Monster", "components": {"Enemy": {"class": ")" + className + R"("}}})");
        // This name must equal the row's path.
        AppContext::Asset().Release(className, node.GetComponent<Monster>());
        // A cast to a reference throws std::bad_cast if the spawned monster is of another class.
        return dynamic_cast<Monster&>(SpawnMonster(performerId, {0, 0}));
    }

private:
    std::string className;
};

}  // namespace horde
