/// Builds the red-dot tree and knows each node's own number of dots.
#pragma once

#include "framework/ITick.h"
#include "framework/managers/ERedPointType.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainRedPointManager : public ITick {
public:
    /// The node's dots without those of its children.
    virtual int GetSelfRedPointNum(ERedPointType type) = 0;
    /// Called each time the home scene is entered.
    virtual void AddListener() = 0;

    // For the module's own use.
    virtual void InitData() { NotImplemented(); }
    virtual int GetShopBtnRPNum() { NotImplemented(); }
    virtual void UnlockNewSys() { NotImplemented(); }
    virtual bool RedPointVisible(ERedPointType /*type*/) { NotImplemented(); }
};

}  // namespace horde
