// The level manager's victory, defeat and revives.

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "battle/level/WindowPayloads.h"
#include "battle/pickups/Gold.h"
#include "data/records/LevelData.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAnalyticsManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainTimeManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

// Sends one event for a revive in the Common and Challenge modes and nothing in other modes. The
// three goals are the common, elite and boss monsters counted at the moment of the call, so they
// show what the hero was facing.
void TrackRevive(int count) {
    const EEnterGameType type = AppContext::Chapter().BattleType();
    if (type != EEnterGameType::Common && type != EEnterGameType::Challenge) return;
    const EntityManager& entities = GameContext::Entity();
    MainAnalyticsManager::Instance().Track(type == EEnterGameType::Common ? "level_revive" : "chan_level_revive",
                                           {{"counts", count},
                                            {"re_goal1", entities.GetEnemyCnt(MonsterType::Common)},
                                            {"re_goal2", entities.GetEnemyCnt(MonsterType::Elite)},
                                            {"re_goal3", entities.GetEnemyCnt(MonsterType::Boss)}});
}

}  // namespace

void LevelManager::GameWin() {
    if (HasResult()) return;
    // Set before anything else, so that a death or a second win arriving during the steps below or
    // the wait in LaterWin returns at its own HasResult check.
    result = LevelResult::Win;
    GameContext::Pause(false);
    // OnRevive puts the result back to None, so a revive that finished after this point would
    // erase the win.
    if (Player& hero = GameContext::Entity().Hero(); hero.Destroyed()) hero.StopTween();  // drops a pending revive
    AppContext::Chapter().ChapterComplete(false);
    GatherCoins();
    GameContext::Routine().StartRoutine(LaterWin());
}

// The wait leaves the gathered coins time to fly before the result window opens. A defeat has no
// such wait: ShowFail opens the window at once.
Task LevelManager::LaterWin() {
    co_await Seconds(waiter);
    ShowWin();
}

void LevelManager::ShowWin() {
    GameContext::Pause(false);  // a window that was open at the win has resumed the battle on closing
    ShowResult();
    Debug::Log("游戏结束清理数据");
}

void LevelManager::ShowFail() {
    if (HasResult()) return;
    GameContext::Pause(false);
    result = LevelResult::Fail;
    GatherCoins();
    Debug::Log("游戏结束失败");
    ShowResult();
}

// Shared end of both outcomes. The window's data must be filled before the record is cleared,
// because info refers into that same record.
void LevelManager::ShowResult() {
    const LevelInfo& info = Info();
    AppContext::UI().Popup(UIConfig::UIResult, ResultData{.levelConfig = _levelConfig,
                                                          .gameTime = info.gameTime,
                                                          .wave = static_cast<float>(ShowWave()),
                                                          .killCount = info.killCount,
                                                          .killEliteCount = info.killEliteCount,
                                                          .reviveCount = info.reviveCount,
                                                          .dieCount = info.dieCount,
                                                          .expLv = info.expLevel,
                                                          .superEquipCount = SuperCnt()});
    Record().Clear();
}

// The gold is credited here, when the coins start to fly, and not when they arrive, so CurrentGold
// is complete before the result window opens. The sum wraps on overflow.
void LevelManager::GatherCoins() {
    for (Gold* coin : GameContext::Entity().goldList) {
        coin->AutoFly();
        CurrentGold = WrappingAdd(CurrentGold, coin->addGold);
    }
}

void LevelManager::CheckResultCoin() {
    if (!HasResult()) return;
    for (Gold* coin : GameContext::Entity().goldList) coin->Logic(AppContext::Time().deltaTime());
}

// The death is counted first, so a defeat reports it too. Pushed revives go first, then the
// window, then defeat. With two pushed, revive counts 0 and 1 revive at once, and from 2 on the
// window is offered while ReviveOffersLeft is above zero. The count itself moves only in OnRevive.
void LevelManager::PlayerDie() {
    if (HasResult()) return;
    ++Info().dieCount;
    if (ReviveCount() < std::ssize(revives)) {
        GameContext::Entity().Revive();
    } else if (ReviveOffersLeft() > 0) {
        AppContext::UI().Popup(UIConfig::UIRevive);
    } else {
        ShowFail();
    }
}

void LevelManager::PushRevive(Revive revive) {
    revives.push_back(revive);
    Debug::LogError("额外复活:攻击{}== 血量{}===速度{}", revive.attack, revive.life, revive.speed);
}

int LevelManager::ReviveOffersLeft() const {
    // Negative while pushed revives remain, hence the clamp to zero below. With two pushed and
    // three revives counted, one offer has been taken.
    const auto offersTaken = ReviveCount() - std::ssize(revives);
    return GameConfig::ReviveLimit - static_cast<int>(std::max<std::ptrdiff_t>(offersTaken, 0));
}

Revive LevelManager::GetReviveParam() const {
    // The count already includes the current revive, so its index is one less. With two pushed,
    // count 1 reads the first entry, while count 3 is past the end and gives Revive::One, as does
    // a count of 0.
    const int earlier = ReviveCount() - 1;
    return earlier >= 0 && earlier < std::ssize(revives) ? revives[earlier] : Revive::One;
}

void LevelManager::OnRevive() {
    ++Info().reviveCount;
    // Reopens the battle: while a result stands, GameWin, ShowFail and PlayerDie do nothing.
    result = LevelResult::None;
    TrackRevive(ReviveCount());
}

int LevelManager::ReviveCount() const {
    return Info().reviveCount;
}

int LevelManager::DieCount() const {
    return Info().dieCount;
}

void LevelManager::SetReviveCount(int) {
    ++Info().reviveCount;
}

void LevelManager::SetDieCount(int) {
    ++Info().dieCount;
}

bool LevelManager::KnockDownInvincible() {
    // The count is kept in the battle record and never drops below zero here.
    if (Info().knockDownInvincibleCnt <= 0) return false;
    --Info().knockDownInvincibleCnt;
    return true;
}

}  // namespace horde
