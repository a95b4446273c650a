#include "weapons/equipment/EquipSkill.h"

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "framework/AppContext.h"
#include "framework/managers/MainEventManager.h"

namespace horde {

void EquipSkill::Bind(const EquipSkillConfigData& skill) {
    _skill = &skill;
    OnInit();
}

void EquipSkill::ListenOccasion() {
    const auto listener = [this](Occasion occasion) { OnOccasion(occasion); };
    AppContext::Event().On<Occasion>(GameEvent::OnOccasion, listener, Activity());
}

Player& EquipSkill::Master() {
    return GameContext::Entity().Hero();
}

}  // namespace horde
