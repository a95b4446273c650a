/// The energy that battles cost, and its recovery.
#pragma once

#include <string>

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class MainPowerManager : public ITick {
public:
    virtual bool IsMax() { NotImplemented(); }
    virtual void AddPower(int /*cnt*/) { NotImplemented(); }
    virtual int GetMaxPower() { NotImplemented(); }
    virtual std::string GetRecoverTimeStr() { NotImplemented(); }
};

}  // namespace horde
