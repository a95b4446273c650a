/// The saved record of the battle challenges, main and daily.
#pragma once

#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"
#include "framework/GameConfig.h"

namespace horde {

// Either list may hold an id more than once, since the record's adders append without searching
// first.
struct GameChallengeInfo {
    std::vector<int> passMainList;
    std::vector<int> getMainRewardList;                        // challenges whose reward is waiting
    int dailyChallengeCnt = GameConfig::DailyChallengeMaxCnt;  // left today
    // Changes through its setter alone: adding or taking a reward leaves it as it was.
    bool showRedPoint = false;

    HORDE_FIELDS(passMainList, getMainRewardList, dailyChallengeCnt, showRedPoint)
};

class GameChallengeData final : public IData<GameChallengeInfo> {
public:
    int DailyChallengeCnt() const { return Data().dailyChallengeCnt; }
    // Stores the value as given, without holding it between 0 and DailyChallengeMaxCnt.
    void SetDailyChallengeCnt(int value) { Edit().dailyChallengeCnt = value; }
    bool ShowRedPoint() const { return Data().showRedPoint; }
    void SetShowRedPoint(bool value) { Edit().showRedPoint = value; }

    bool CanDailyChallenge() const { return DailyChallengeCnt() > 0; }

    bool CheckMainChallengeIsComplete(int id) const { return Holds(Data().passMainList, id); }
    // Completing challenge 3 twice stores 3 twice; CheckMainChallengeIsComplete answers the same
    // either way.
    void MainChallengeComplete(int id) { Edit().passMainList.push_back(id); }

    bool CheckGetMainReward(int id) const { return Holds(Data().getMainRewardList, id); }
    // Independent of passMainList: completing a challenge does not queue its reward, so the caller
    // makes both calls.
    void AddMainReward(int id) { Edit().getMainRewardList.push_back(id); }
    /// Marks a waiting reward as taken.
    void GetMainReward(int id) { RemoveFirst(Edit().getMainRewardList, id); }
};

}  // namespace horde
