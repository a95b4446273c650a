/// The saved record of the two month cards.
#pragma once

#include "data/records/IData.h"
#include "engine/core/Fields.h"

namespace horde {

// Each card has its own count and reward flag, and a first run starts with no cards and no reward
// taken.
struct MonthCardInfo {
    int normalCardCnt = 0;
    int highCardCnt = 0;
    bool hasGetNormalCardRew = false;
    bool hasGetHighCardRew = false;

    HORDE_FIELDS(normalCardCnt, highCardCnt, hasGetNormalCardRew, hasGetHighCardRew)
};

// Stores what it is given: counts are not checked, and changing a count leaves the reward flag
// alone, so the caller resets that itself. A setter marks the record dirty even for an equal
// value, but does not ask for an immediate write.
class MonthCardData final : public IData<MonthCardInfo> {
public:
    int NormalCardCnt() const { return Data().normalCardCnt; }
    void SetNormalCardCnt(int value) { Edit().normalCardCnt = value; }
    int HighCardCnt() const { return Data().highCardCnt; }
    void SetHighCardCnt(int value) { Edit().highCardCnt = value; }
    bool HasGetNormalCardRew() const { return Data().hasGetNormalCardRew; }
    void SetHasGetNormalCardRew(bool value) { Edit().hasGetNormalCardRew = value; }
    bool HasGetHighCardRew() const { return Data().hasGetHighCardRew; }
    void SetHasGetHighCardRew(bool value) { Edit().hasGetHighCardRew = value; }
};

}  // namespace horde
