/*
 * Registers the concrete managers with the host under string names, and gives the module typed
 * access to six of them. The accessors keep no state: each call asks AppContext for the manager
 * and casts it down from the game's interface. They therefore depend on AppContext holding the
 * objects of the classes registered here.
 */
#include "hotupdate/Module.h"

#include "framework/AppContext.h"
#include "hotupdate/managers/AssetManager.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/DataManager.h"
#include "hotupdate/managers/EquipManager.h"
#include "hotupdate/managers/EquipSkillCreator.h"
#include "hotupdate/managers/EventManager.h"
#include "hotupdate/managers/MetaManagers.h"
#include "hotupdate/managers/PlayerManager.h"
#include "hotupdate/managers/PoolManager.h"
#include "hotupdate/managers/SceneSwitchManager.h"
#include "hotupdate/managers/TimeManager.h"
#include "hotupdate/managers/UIManager.h"

namespace horde {

// The cast is to a reference, so a manager of another class raises std::bad_cast instead of
// yielding null. The other accessors work the same way.
ChapterManager& Module::Chapter() {
    return dynamic_cast<ChapterManager&>(AppContext::Chapter());
}

DataManager& Module::Data() {
    return dynamic_cast<DataManager&>(AppContext::Data());
}

EquipManager& Module::Equip() {
    return dynamic_cast<EquipManager&>(AppContext::Equip());
}

PlayerManager& Module::Player() {
    return dynamic_cast<PlayerManager&>(AppContext::Player());
}

SceneSwitchManager& Module::Scene() {
    return dynamic_cast<SceneSwitchManager&>(AppContext::Scene());
}

UIManager& Module::UI() {
    return dynamic_cast<UIManager&>(AppContext::UI());
}

}  // namespace horde

// C linkage keeps the symbol's name unmangled, so it can be found by that plain name.
extern "C" void HordeRegisterModule(horde::HotModule& module) {
    using namespace horde;
    module.Add<AssetManager>("AssetManager");
    module.Add<ChapterManager>("ChapterManager");
    module.Add<DataManager>("DataManager");
    module.Add<EquipManager>("EquipManager");
    module.Add<EquipSkillCreator>("EquipSkillCreator");
    module.Add<EventManager>("EventManager");
    module.Add<PlayerManager>("PlayerManager");
    module.Add<PoolManager>("PoolManager");
    module.Add<SceneSwitchManager>("SceneSwitchManager");
    module.Add<TimeManager>("TimeManager");
    module.Add<UIManager>("UIManager");
    AddMetaManagers(module);
}
