/// The rewards that build up while the player is away.
#pragma once

#include <vector>

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

struct ItemPropData;

class MainOfflineManager : public ITick {
public:
    /// The offline gold rate, which also scales the coins of a battle.
    virtual int GetGoldSpeed(bool needRate) = 0;

    // For the module's own use.
    virtual bool IsOpen() { NotImplemented(); }
    virtual bool IsMax() { NotImplemented(); }
    virtual int GetNormalQuickCnt() { NotImplemented(); }
    virtual int GetVideoQuickCnt() { NotImplemented(); }
    virtual int GetNormalQuickOfflineCnt() { NotImplemented(); }
    virtual bool CheckCanQuick() { NotImplemented(); }
    virtual int GetOfflineDuration() { NotImplemented(); }
    virtual int GetExpSpeed(bool /*needRate*/) { NotImplemented(); }
    virtual int GetQuickEquipSpeed() { NotImplemented(); }
    virtual int GetQuickDrawingSpeed() { NotImplemented(); }
    virtual std::vector<ItemPropData> GetQuickOfflineRewardPreview() { NotImplemented(); }
    virtual bool GetQuickOfflineReward(bool /*isVideo*/) { NotImplemented(); }
    virtual bool GetOfflineReward() { NotImplemented(); }
    virtual std::vector<ItemPropData> GetOfflineRewardPreview() { NotImplemented(); }
};

}  // namespace horde
