/// The seven-day event: its tasks and their rewards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

// Lets other code report progress on tasks through AddTaskCnt, the one method this class leaves
// pure; the rest have bodies that only call NotImplemented, so an implementation that omits one
// still compiles and reaches that call when it is used. A task is addressed by day, kind and index
// together, and its row is handed around as a pointer or reference to const, so callers cannot
// change it.
struct SevenConfigData;

/// The kinds of task.
enum class EChallenge : int {
    // Zero, so a value-initialised EChallenge is None.
    None,
    CommonEvolution,
    SeniorEvolution,
    Pass,
    GetGold,
    GetDiamonds,
    AdvancedEquipBox,
    PetBox,
    // The lower-case first letter is part of the stored name, so respelling it would leave older
    // records with a name that no longer matches.
    logOn,
    KillMonsters,
    EquiQuality1,
    EquiQuality2,
    EquiQuality3,
    EquiQuality4,
    // The value does not follow the number in the name: EquiQuality1 to EquiQuality4 are 10 to 13,
    // and this one is 14. Adding an offset to EquiQuality1 therefore goes wrong past the fourth.
    EquiQuality7,
    AllEquipQuality,
    OneEquipLv,
    AllEquipLv,
    PlayerLv,
    BuyNBoxCnt,
    BuyHBoxCnt,
    BuySBoxCnt,
    BuyBoxCnt,
};
// The challenge record stores these names.
HORDE_ENUM_NAMES(EChallenge, None, CommonEvolution, SeniorEvolution, Pass, GetGold, GetDiamonds, AdvancedEquipBox,
                 PetBox, logOn, KillMonsters, EquiQuality1, EquiQuality2, EquiQuality3, EquiQuality4, EquiQuality7,
                 AllEquipQuality, OneEquipLv, AllEquipLv, PlayerLv, BuyNBoxCnt, BuyHBoxCnt, BuySBoxCnt, BuyBoxCnt)

enum class ETastState : int { Get = -1, None, Complete };

class MainChallengeManager : public ITick {
public:
    virtual void AddTaskCnt(EChallenge type, int num) = 0;

    // For the module's own use.
    virtual int UnlockState() const { NotImplemented(); }
    virtual void SetUnlockState(int /*value*/) { NotImplemented(); }
    virtual bool BShow() const { NotImplemented(); }
    virtual void SetBShow(bool /*value*/) { NotImplemented(); }
    virtual void ClickGo(EChallenge /*type*/) { NotImplemented(); }
    virtual std::string GetIcon(EChallenge /*type*/) { NotImplemented(); }
    virtual int GetCompleteCnt(EChallenge /*type*/, int /*exData*/) { NotImplemented(); }
    virtual void RecordEquip(int /*equipId*/) { NotImplemented(); }
    virtual void OpenActivity() { NotImplemented(); }
    virtual std::string TimeStr() const { NotImplemented(); }
    // Const, like the other plain readers. An override that drops the const is a different method,
    // and calls through this class would still land in NotImplemented.
    virtual int Day() const { NotImplemented(); }
    virtual int ActiveVal() const { NotImplemented(); }
    virtual void SetActiveVal(int /*value*/) { NotImplemented(); }
    virtual bool HasGetBowReward(int /*index*/) { NotImplemented(); }
    virtual void AddBoxReward(int /*index*/) { NotImplemented(); }
    virtual std::vector<int> DayState(int /*day*/) { NotImplemented(); }
    // Takes the kind as an int where GetTask takes an EChallenge; a scoped enum does not convert
    // by itself, so callers must cast. The state can be negative: Get is -1, None 0 and Complete
    // 1.
    virtual void SetDayTaskState(int /*day*/, int /*type*/, int /*idx*/, ETastState /*state*/) { NotImplemented(); }
    virtual const SevenConfigData* GetTask(int /*day*/, EChallenge /*type*/, int /*index*/) { NotImplemented(); }
    virtual void GetTaskReward(int /*day*/, EChallenge /*type*/, const SevenConfigData& /*cfg*/) { NotImplemented(); }
    virtual void GetReward() { NotImplemented(); }
    virtual void GMNextDay() { NotImplemented(); }
    virtual void CheckNewAdd() { NotImplemented(); }
    virtual bool ActivityIsClose() const { NotImplemented(); }
    virtual bool Activeing() const { NotImplemented(); }
};

}  // namespace horde
