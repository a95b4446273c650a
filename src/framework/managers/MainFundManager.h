/// The growth funds and their rewards.
#pragma once

#include <vector>

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

struct FundRewConfigData;

class MainFundManager : public ITick {
public:
    virtual bool GetFundReward(int /*fundRewId*/, int /*lv*/) { NotImplemented(); }
    virtual bool BuyUnlockFund(int /*fundId*/) { NotImplemented(); }
    virtual bool CheckUnlockFund(int /*fundId*/) { NotImplemented(); }
    virtual bool CheckHasGetFundRew(int /*fundRewId*/, int /*lv*/) { NotImplemented(); }
    virtual bool CheckFundRewEnoughLv(int /*fundRewId*/, int /*lv*/) { NotImplemented(); }
    virtual std::vector<const FundRewConfigData*> GetFundList(int /*fundType*/) { NotImplemented(); }
    virtual bool CanShowFundType(int /*fundType*/) { NotImplemented(); }
};

}  // namespace horde
