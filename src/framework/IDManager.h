/// The one counter that numbers entities, timers and skill groups, so that no two of them share an id.
#pragma once

#include "framework/ITick.h"

namespace horde {

class IDManager final : public EmptyTick {
public:
    int Next() { return id++; }

private:
    int id = 0;
};

}  // namespace horde
