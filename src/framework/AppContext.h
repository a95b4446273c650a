/// Where the game finds its global managers. They are made once, after the hot-update module has loaded, and stay for
/// the whole run. To call one, include its own header too.
#pragma once

#include <vector>

#include "engine/core/Error.h"

namespace horde {

class ConfigManager;
class CoroutineManager;
class IDManager;
class ITick;
class MainAdManager;
class MainAssetManager;
class MainChallengeManager;
class MainChapterManager;
class MainDataManager;
class MainDialogManager;
class MainEquipManager;
class MainEventManager;
class MainEvolutionManager;
class MainFlyEffectManager;
class MainFundManager;
class MainGameChallengeManager;
class MainMonthCardManager;
class MainOfflineManager;
class MainPayManager;
class MainPlayerManager;
class MainPoolManager;
class MainPowerManager;
class MainRedPointManager;
class MainSceneSwitchManager;
class MainShopManager;
class MainSignInManager;
class MainTimeManager;
class MainTutorialManager;
class MainUIManager;

/// Asking for a manager that does not exist yet throws.
class AppContext {
public:
    /// In the order of their creation, which is also the order in which they are initialised, entered and ticked.
    struct Managers {
        CoroutineManager* routine = nullptr;
        ConfigManager* config = nullptr;
        MainAssetManager* asset = nullptr;
        MainSceneSwitchManager* scene = nullptr;
        IDManager* id = nullptr;
        MainTimeManager* time = nullptr;
        MainPoolManager* pool = nullptr;
        MainEventManager* event = nullptr;
        MainDataManager* data = nullptr;
        MainEvolutionManager* evolution = nullptr;
        MainGameChallengeManager* gameChallenge = nullptr;
        MainSignInManager* signIn = nullptr;
        MainPlayerManager* player = nullptr;
        MainChapterManager* chapter = nullptr;
        MainEquipManager* equip = nullptr;
        MainDialogManager* dialog = nullptr;
        MainPowerManager* power = nullptr;
        MainOfflineManager* offline = nullptr;
        MainShopManager* shop = nullptr;
        MainMonthCardManager* monthCard = nullptr;
        MainFundManager* fund = nullptr;
        MainChallengeManager* challenge = nullptr;
        MainUIManager* ui = nullptr;
        MainPayManager* pay = nullptr;
        MainAdManager* ad = nullptr;
        MainRedPointManager* redPoint = nullptr;
        MainTutorialManager* tutorial = nullptr;
        MainFlyEffectManager* flyEffect = nullptr;
    };

    /// Makes the managers, initialises them all and then enters them all. Defined in app/, which sees every class.
    static void InitCore();
    /// Does nothing until InitCore has finished.
    static void Tick();
    static bool IsReady() { return !tickList.empty(); }

    static CoroutineManager& Routine() { return Require(managers.routine, "CoroutineManager"); }
    static ConfigManager& Config() { return Require(managers.config, "ConfigManager"); }
    static MainAssetManager& Asset() { return Require(managers.asset, "AssetManager"); }
    static MainSceneSwitchManager& Scene() { return Require(managers.scene, "SceneSwitchManager"); }
    static IDManager& Id() { return Require(managers.id, "IDManager"); }
    static MainTimeManager& Time() { return Require(managers.time, "TimeManager"); }
    static MainPoolManager& Pool() { return Require(managers.pool, "PoolManager"); }
    static MainEventManager& Event() { return Require(managers.event, "EventManager"); }
    static MainDataManager& Data() { return Require(managers.data, "DataManager"); }
    static MainEvolutionManager& EvolutionMgr() { return Require(managers.evolution, "EvolutionManager"); }
    static MainGameChallengeManager& GameChallenge() { return Require(managers.gameChallenge, "GameChallengeManager"); }
    static MainSignInManager& SignIn() { return Require(managers.signIn, "SignInManager"); }
    static MainPlayerManager& Player() { return Require(managers.player, "PlayerManager"); }
    static MainChapterManager& Chapter() { return Require(managers.chapter, "ChapterManager"); }
    static MainEquipManager& Equip() { return Require(managers.equip, "EquipManager"); }
    static MainDialogManager& Dialog() { return Require(managers.dialog, "DialogManager"); }
    static MainPowerManager& Power() { return Require(managers.power, "PowerManager"); }
    static MainOfflineManager& Offline() { return Require(managers.offline, "OfflineManager"); }
    static MainShopManager& Shop() { return Require(managers.shop, "ShopManager"); }
    static MainMonthCardManager& MonthCard() { return Require(managers.monthCard, "MonthCardManager"); }
    static MainFundManager& Fund() { return Require(managers.fund, "FundManager"); }
    static MainChallengeManager& Challenge() { return Require(managers.challenge, "ChallengeManager"); }
    static MainUIManager& UI() { return Require(managers.ui, "UIManager"); }
    static MainPayManager& Pay() { return Require(managers.pay, "PayManager"); }
    static MainAdManager& Ad() { return Require(managers.ad, "AdManager"); }
    static MainRedPointManager& RedPoint() { return Require(managers.redPoint, "RedPointManager"); }
    static MainTutorialManager& Tutorial() { return Require(managers.tutorial, "TutorialManager"); }
    static MainFlyEffectManager& FlyEffect() { return Require(managers.flyEffect, "FlyEffectManager"); }

    /// For the few callers that can run before InitCore, and must accept null.
    static Managers managers;

private:
    static std::vector<ITick*> tickList;
};

}  // namespace horde
