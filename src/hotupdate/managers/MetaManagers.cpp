/*
 * Supplies small managers for the systems around the battle and hands them to the module in
 * AddMetaManagers. Some forward to the saved records or the level table, some answer with a fixed
 * value or a log line, and the rest are bare Passive instances, which add only an empty Init,
 * Enter and Tick to their interface. The types are local to this file, so other code can reach
 * them only by their interfaces.
 */
#include "hotupdate/managers/MetaManagers.h"

#include "data/ConfigManager.h"
#include "data/records/ChallengeData.h"
#include "data/records/GameChallengeData.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/managers/MainAdManager.h"
#include "framework/managers/MainChallengeManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainDialogManager.h"
#include "framework/managers/MainEvolutionManager.h"
#include "framework/managers/MainFlyEffectManager.h"
#include "framework/managers/MainFundManager.h"
#include "framework/managers/MainGameChallengeManager.h"
#include "framework/managers/MainMonthCardManager.h"
#include "framework/managers/MainOfflineManager.h"
#include "framework/managers/MainPayManager.h"
#include "framework/managers/MainPowerManager.h"
#include "framework/managers/MainRedPointManager.h"
#include "framework/managers/MainShopManager.h"
#include "framework/managers/MainSignInManager.h"
#include "framework/managers/MainTutorialManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {
namespace {

struct ChallengeManager final : Passive<MainChallengeManager> {
    // The task is addressed by the number of the enum value, so renumbering EChallenge would
    // credit progress to another task.
    void AddTaskCnt(EChallenge type, int num) override { Saved<ChallengeData>().AddTaskPro(EnumValue(type), num); }
};

struct GameChallengeManager final : Passive<MainGameChallengeManager> {
    // Wins have no counter of their own: the answer is the length of passMainList, so an entry
    // listed twice would count as two.
    int GetMainChallengeWinCnt() override { return std::ssize(Saved<GameChallengeData>().Data().passMainList); }
};

struct OfflineManager final : Passive<MainOfflineManager> {
    /// The patrol gold of the chapter reached.
    int GetGoldSpeed(bool) override {
        // The row is looked up on each call, so the speed follows the chapter without a refresh.
        // The flag in the signature makes no difference.
        const LevelConfigData* chapter = AppContext::Config().GetLevelCfgById(AppContext::Chapter().ChapterId());
        return Require(chapter, "level row of the chapter reached").speciespatrol;
    }
};

/// Nothing is on sale, so there is never an order to check.
struct PayManager final : Passive<MainPayManager> {
    void CheckPayLocalData() override {}
    void CheckLastCpOrderId() override {}
    // Grants nothing. It leaves a warning, where failing and cancelling leave an ordinary log
    // line.
    void OnPaySuccess(std::string_view) override { Debug::LogWarning("A payment succeeded that was never asked for"); }
    void OnPayFail(std::string_view) override { Debug::Log("A payment failed"); }
    void OnPayCancel(std::string_view) override { Debug::Log("A payment was cancelled"); }
};

struct AdManager final : Passive<MainAdManager> {
    AdManager() { SetInstance(this); }
    void OnVideo(bool success) override { Debug::Log("A rewarded video {}", success ? "succeeded" : "failed"); }
};

/// No button has a red dot.
struct RedPointManager final : Passive<MainRedPointManager> {
    void AddListener() override {}
    int GetSelfRedPointNum(ERedPointType) override { return 0; }
};

struct TutorialManager final : Passive<MainTutorialManager> {
    // Passive sets no instance, so this manager needs a type of its own just to do that in the
    // constructor.
    TutorialManager() { SetInstance(this); }
};

}  // namespace

void AddMetaManagers(HotModule& module) {
    module.Add<AdManager>("AdManager");
    module.Add<ChallengeManager>("ChallengeManager");
    module.Add<GameChallengeManager>("GameChallengeManager");
    module.Add<OfflineManager>("OfflineManager");
    module.Add<PayManager>("PayManager");
    module.Add<RedPointManager>("RedPointManager");
    module.Add<TutorialManager>("TutorialManager");

    // Passive alone is enough here because these interfaces leave nothing else abstract. A new
    // pure virtual method in one of them would stop its line from compiling until the manager gets
    // a type of its own.
    module.Add<Passive<MainDialogManager>>("DialogManager");
    module.Add<Passive<MainEvolutionManager>>("EvolutionManager");
    module.Add<Passive<MainFlyEffectManager>>("FlyEffectManager");
    module.Add<Passive<MainFundManager>>("FundManager");
    module.Add<Passive<MainMonthCardManager>>("MonthCardManager");
    module.Add<Passive<MainPowerManager>>("PowerManager");
    module.Add<Passive<MainShopManager>>("ShopManager");
    module.Add<Passive<MainSignInManager>>("SignInManager");
}

}  // namespace horde
