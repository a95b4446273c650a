/// The month cards and what they grant.
#pragma once

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainMonthCardManager : public ITick {
public:
    virtual bool BuyMonthCard(int /*cardId*/) { NotImplemented(); }
    // The card is chosen by a bool here but by an id in BuyMonthCard. Passing an id by mistake
    // compiles, since any nonzero int converts to true.
    virtual bool GetMonthCardDailyRew(bool /*isHigh*/) { NotImplemented(); }
    // An override must be const too; without it the method is a separate one, and calls through
    // this class still throw.
    virtual bool SkipAdVideo() const { NotImplemented(); }
    virtual int GetAddOfflineCnt() { NotImplemented(); }
    virtual float GetAddOfflineRate() { NotImplemented(); }
    virtual int GetAddPower() { NotImplemented(); }
    virtual int NormalCardCnt() const { NotImplemented(); }
    virtual int HighCardCnt() const { NotImplemented(); }
    virtual bool HasGetNormalCardRew() const { NotImplemented(); }
    virtual bool HasGetHighCardRew() const { NotImplemented(); }
};

}  // namespace horde
