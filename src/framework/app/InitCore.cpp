// AppContext::InitCore. It is here because it needs the configuration facade, which lies in a later folder.
#include "data/ConfigManager.h"
#include "framework/AppContext.h"
#include "framework/Bridge.h"
#include "framework/CoroutineManager.h"
#include "framework/IDManager.h"
#include "framework/managers/MainAdManager.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainChallengeManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainDataManager.h"
#include "framework/managers/MainDialogManager.h"
#include "framework/managers/MainEquipManager.h"
#include "framework/managers/MainEquipSkillCreator.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainEvolutionManager.h"
#include "framework/managers/MainFlyEffectManager.h"
#include "framework/managers/MainFundManager.h"
#include "framework/managers/MainGameChallengeManager.h"
#include "framework/managers/MainMonthCardManager.h"
#include "framework/managers/MainOfflineManager.h"
#include "framework/managers/MainPayManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "framework/managers/MainPoolManager.h"
#include "framework/managers/MainPowerManager.h"
#include "framework/managers/MainRedPointManager.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "framework/managers/MainShopManager.h"
#include "framework/managers/MainSignInManager.h"
#include "framework/managers/MainTimeManager.h"
#include "framework/managers/MainTutorialManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

/// The object is never freed: anything may still call it while the process ends.
template <class T>
T* FromModule(std::string_view typeName) {
    // T is the interface that the caller will hold, while the text picks the class in the module,
    // so the compiler cannot check that the two belong together.
    std::unique_ptr<T> object = Bridge::Create<T>(typeName);
    if (!object) Fail("the hot-update module has no class {}", typeName);
    // Ownership ends here: the caller gets a raw pointer.
    return object.release();
}

// Fills each typed slot and records the same object as an ITick, so that one list can drive
// managers of different types in the order they were added.
class ManagerList {
public:
    // Manager is deduced from both arguments, so the slot must have exactly the pointer's type. A
    // text fails that deduction and reaches the overload below.
    template <class Manager>
    void Add(Manager*& slot, Manager* manager) {
        slot = manager;
        inOrder.push_back(manager);
    }

    template <class Manager>
    void Add(Manager*& slot, std::string_view typeName) {
        // The slot's own type becomes the interface asked of the module, so an entry needs just a
        // slot and a class name.
        Add(slot, FromModule<Manager>(typeName));
    }

    std::vector<ITick*> inOrder;
};

// The order of these lines is also the order of Init, Enter and the tick list, so moving one moves
// the manager in all three. A slot is filled before the next object is made: while TimeManager is
// being built, the slots from routine to id are set and the later ones are not yet filled here. If
// a class is missing, the slots filled so far stay filled.
std::vector<ITick*> CreateManagers(AppContext::Managers& managers) {
    ManagerList list;
    list.Add(managers.routine, &CoroutineManager::Create("GlobalCoroutine", true));
    list.Add(managers.config, new ConfigManager);
    list.Add(managers.asset, "AssetManager");
    list.Add(managers.scene, "SceneSwitchManager");
    list.Add(managers.id, new IDManager);
    list.Add(managers.time, "TimeManager");
    list.Add(managers.pool, "PoolManager");
    list.Add(managers.event, "EventManager");
    list.Add(managers.data, "DataManager");
    list.Add(managers.evolution, "EvolutionManager");
    list.Add(managers.gameChallenge, "GameChallengeManager");
    list.Add(managers.signIn, "SignInManager");
    list.Add(managers.player, "PlayerManager");
    list.Add(managers.chapter, "ChapterManager");
    list.Add(managers.equip, "EquipManager");
    list.Add(managers.dialog, "DialogManager");
    list.Add(managers.power, "PowerManager");
    list.Add(managers.offline, "OfflineManager");
    list.Add(managers.shop, "ShopManager");
    list.Add(managers.monthCard, "MonthCardManager");
    list.Add(managers.fund, "FundManager");
    list.Add(managers.challenge, "ChallengeManager");
    list.Add(managers.ui, "UIManager");
    list.Add(managers.pay, "PayManager");
    list.Add(managers.ad, "AdManager");
    list.Add(managers.redPoint, "RedPointManager");
    list.Add(managers.tutorial, "TutorialManager");
    list.Add(managers.flyEffect, "FlyEffectManager");
    return list.inOrder;
}

}  // namespace

void AppContext::InitCore() {
    // The routine slot is the first one filled, so it stands for them all. A start that failed
    // after that point is refused here too, unless the slot was cleared in between.
    if (managers.routine) Fail("the managers have been made already");
    std::vector<ITick*> created = CreateManagers(managers);
    // Installed before the first Init, so managers can use it from there on. It is not in the
    // list, and so gets no Init, Enter or tick from it.
    MainEquipSkillCreator::SetInstance(FromModule<MainEquipSkillCreator>("EquipSkillCreator"));
    // Two passes, because an Init can count only on the Init of managers earlier in the list,
    // while an Enter can count on all of them: the first manager's Enter runs after
    // FlyEffectManager's Init.
    for (ITick* manager : created) manager->Init();
    for (ITick* manager : created) manager->Enter();
    // Only now, so that a start that failed half-way ticks nothing.
    tickList = std::move(created);
}

}  // namespace horde
