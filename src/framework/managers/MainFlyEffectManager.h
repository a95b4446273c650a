/// Rewards that fly to their counter on the screen.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainFlyEffectManager : public ITick {
public:
    virtual void ClearCoroutine() { NotImplemented(); }
    virtual void InitEffect(int /*moneyId*/, Vector2 /*toPos*/, Callback /*callBack*/, int /*num*/) {
        NotImplemented();
    }
};

}  // namespace horde
