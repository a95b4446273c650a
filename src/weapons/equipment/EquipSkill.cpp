/*
 * Binds an equipment skill to its table row and checks what it needs from the tables. Bind stores
 * the row, lets the skill take its parameters, and only then runs OnInit, which can therefore rely
 * on both. Param and BulletRows need the row read first, and throw an error that names the row
 * when data is lacking.
 */
#include "weapons/equipment/EquipSkill.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "data/AutoGenerate/Databases.h"
#include "data/MissingRow.h"
#include "framework/AppContext.h"
#include "framework/managers/MainEventManager.h"
#include "weapons/equipment/EquipBullet.h"

namespace horde {

void EquipSkill::Bind(const EquipSkillConfigData& skill) {
    Read(skill);
    OnInit();
}

void EquipSkill::Read(const EquipSkillConfigData& skill) {
    _skill = &skill;
    ReadParams();
}

// Index 2 in a cell of two numbers throws, and the message says that at least 3 are read.
float EquipSkill::Param(size_t index) const {
    const EquipSkillConfigData& skill = Require(_skill, "row of an equipment skill");
    if (index < skill.param.size()) return skill.param[index];
    throw ShortCell(EquipSkillConfigDatabase::DATA_PATH, std::to_string(skill.iD), "param",
                    fmt::format("its effect {} reads at least {} numbers, and the cell holds {}",
                                EnumValue(skill.effect), index + 1, skill.param.size()));
}

std::vector<const EquipBulletData*> EquipSkill::BulletRows() const {
    const EquipSkillConfigData& skill = Require(_skill, "row of an equipment skill");
    std::vector<const EquipBulletData*> rows;
    // The first id without a row ends the loop by throwing, so a returned list is complete and in
    // the order of Bullets().
    for (const int id : Bullets()) {
        rows.push_back(
            &RequireRow(EquipBullet::RowOf(id), EquipSkillConfigDatabase::DATA_PATH, skill.iD, "effect", id,
                        EquipBulletDatabase::DATA_PATH,
                        fmt::format("its effect {} has the hero make equipment bullets", EnumValue(skill.effect))));
    }
    return rows;
}

void EquipSkill::ListenOccasion() {
    const auto listener = [this](Occasion occasion) { OnOccasion(occasion); };
    // The listener holds a bare `this`, so it is registered under the skill's own Activity()
    // token.
    AppContext::Event().On<Occasion>(GameEvent::OnOccasion, listener, Activity());
}

Player& EquipSkill::Master() {
    return GameContext::Entity().Hero();
}

}  // namespace horde
