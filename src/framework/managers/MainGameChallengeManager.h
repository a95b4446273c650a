/// The daily and main challenge battles.
#pragma once

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainGameChallengeManager : public ITick {
public:
    virtual int GetMainChallengeWinCnt() = 0;

    // For the module's own use.
    virtual void NextDay() { NotImplemented(); }
    virtual bool ShowRedPoint() const { NotImplemented(); }
    virtual void SetShowRedPoint(bool /*value*/) { NotImplemented(); }
    virtual int DailyChallengeCnt() const { NotImplemented(); }
    virtual void SetDailyChallengeCnt(int /*value*/) { NotImplemented(); }
    virtual bool HasChallengeReward(int /*id*/) { NotImplemented(); }
    virtual bool CheckMainChallengeIsComplete(int /*id*/) { NotImplemented(); }
    virtual void MainChallengeComplete(int /*id*/) { NotImplemented(); }
    virtual bool CheckGetMainReward(int /*id*/) { NotImplemented(); }
    virtual void AddMainReward(int /*id*/) { NotImplemented(); }
    virtual void GetMainReward(int /*id*/) { NotImplemented(); }
};

}  // namespace horde
