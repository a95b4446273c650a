/// The saved record of the timed challenge activity: its daily tasks, their progress and its reward boxes.
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace horde {

enum class EChallenge;

struct ChallengeInfo {
    int unlockState = -1;  // -1 before the first opening
    int activeVal = 0;
    std::vector<int> rewardStates;
    OrderedMap<int, std::vector<int>> dayTaskDic;  // by day: (type, state, index) for each task type
    OrderedMap<EChallenge, int> taskProDic;
    OrderedMap<EChallenge, std::vector<int>> equipList;
    int64_t activityTime = -1;  // server seconds
    OrderedMap<int, int> rewards;
    bool bShow = false;

    HORDE_FIELDS(unlockState, activeVal, rewardStates, dayTaskDic, taskProDic, equipList, activityTime, rewards, bShow)
};

class ChallengeData final : public IData<ChallengeInfo> {
public:
    int UnlockState() const { return Data().unlockState; }
    void SetUnlockState(int value) { Edit().unlockState = value; }
    int ActiveVal() const { return Data().activeVal; }
    void SetActiveVal(int value) { Edit().activeVal = value; }
    int64_t ActivityTime() const { return Data().activityTime; }
    void SetActivityTime(int64_t value) { Edit().activityTime = value; }
    OrderedMap<int, int>& Rewards() { return Data().rewards; }
    void SetRewards(OrderedMap<int, int> value) { Edit().rewards = std::move(value); }
    bool BShow() const { return Data().bShow; }
    void SetBShow(bool value) { Edit().bShow = value; }

    void OpenActivity();
    void CloseActivity() { SetUnlockState(closed); }
    void ActivityEnd() { SetUnlockState(ended); }
    bool Activeing() const { return UnlockState() == running; }
    bool ActivityIsClose() const { return UnlockState() == closed; }
    bool ActivityIsEnd() const { return UnlockState() == ended; }

    /// The number of days that have tasks.
    int Day() const { return static_cast<int>(Data().dayTaskDic.size()); }
    /// The day's triples, or null.
    std::vector<int>* DayState(int day) { return Data().dayTaskDic.Find(day); }
    void SetDayTaskState(int day, int type, int idx, int state);

    bool HasGetBowReward(int index) const { return Holds(Data().rewardStates, index); }
    void AddBoxReward(int index) { Edit().rewardStates.push_back(index); }

    /// Here and below, `type` is the value of an EChallenge.
    void AddTaskPro(int type, int val);
    int GetTaskPro(int type) const;
    /// Null when nothing was recorded for the type.
    std::vector<int>* GetRecordEquipList(int type);
    int RecordEquipCntByType(int type) const;
    void RecordEquip(int type, int id);
    bool HasRecordEquip(int type, int id) const;

private:
    static constexpr int running = 2;
    static constexpr int closed = 3;
    static constexpr int ended = 4;
};

}  // namespace horde
