/*
 * Fills the weapon slots from the saved LevelData. Refresh deals the record's weapons out to the
 * slots in one pass, and Show looks up the icon, level and star for the one id it gets.
 */
#include "hotupdate/windows/WeaponBar.h"

#include "data/ConfigManager.h"
#include "data/records/LevelData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AppContext.h"
#include "hotupdate/windows/Pictures.h"

namespace horde {

HORDE_COMPONENT(WeaponSlot);
HORDE_COMPONENT(WeaponBar);

void WeaponSlot::Show(int weaponId) {
    const LevelData& record = Saved<LevelData>();
    const bool isSuper = record.IsSuper(weaponId);
    // ShowEmpty switches this node off, so a slot that fills again must switch it back on.
    icon->GetNode().SetActive(true);
    icon->sprite =
        &IconOf(Require(AppContext::Config().GetSkillCfgById(record.GetSuperSkillId(weaponId)), "weapon row"));
    level->text = isSuper ? "" : std::to_string(record.GetSkillLv(weaponId));
    star->SetActive(isSuper);
}

void WeaponSlot::ShowEmpty() {
    icon->GetNode().SetActive(false);
    level->text.clear();
    star->SetActive(false);
}

void WeaponBar::Refresh() {
    auto slot = slots.begin();
    for (const auto& [weaponId, levels] : Saved<LevelData>().AllSkills()) {
        // Weapons beyond the last slot are skipped; with three weapons and five slots, the last
        // two slots are emptied below.
        if (slot != slots.end()) (*slot++)->Show(weaponId);
    }
    while (slot != slots.end()) (*slot++)->ShowEmpty();
}

}  // namespace horde
