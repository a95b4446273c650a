/// Queues the home screen's dialogs and unlocks features.
#pragma once

#include <functional>

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class RectTransform;

enum class CoroutineState : int { Waiting, Next };

/// The features that unlock as the player advances.
enum class ESystemType : int {
    None,
    ChapterBox = 101,
    Equip,
    Evolution,
    Patrol,
    QuickPatrol,
    DailyChallenge,
    MainChallenge,
    ChallengeBtn,
    TechnologyAccessories,
    Achievements,
    SignIn,
    MailChallenge,
    Seven,
    NewReport,
    MonthlyCard,
    Fund,
    PiggyBank,
    Shop,
};

class MainDialogManager : public ITick {
public:
    virtual void SetNext() { NotImplemented(); }
    virtual void Start(const std::function<bool(bool)>& /*tutorialAction*/) { NotImplemented(); }
    virtual void ClearAllCoroutine() { NotImplemented(); }
    virtual bool CheckNewUnlock(bool /*bCheck*/) { NotImplemented(); }
    virtual bool CheckSystemState(ESystemType /*type*/, bool /*bTips*/) { NotImplemented(); }
    virtual bool RefreshSystemBtnShow(ESystemType /*type*/, RectTransform* /*btn*/) { NotImplemented(); }
    virtual void GMUnlockAllSys() { NotImplemented(); }
    virtual bool CheckHallHasGuide() { NotImplemented(); }

    bool lvUpdateWait = false;
};

}  // namespace horde
