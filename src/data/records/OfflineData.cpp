/*
 * Gathers rewards in two parallel lists, where a repeated id adds to its existing count.
 */
#include "data/records/OfflineData.h"

#include "engine/core/Numbers.h"

namespace horde {

void OfflineData::OnInitData() {
    Data().rewards.emplace();
    Data().counts.emplace();
}

void OfflineData::AddReward(int id, int count) {
    if (count <= 0) return;
    const auto found = std::ranges::find(Rewards(), id);
    if (found == Rewards().end()) {
        Rewards().push_back(id);
        Counts().push_back(count);
    } else {
        // The place is counted from 1, so index 0 becomes 1.
        int& total = NthOf(Counts(), static_cast<int>(found - Rewards().begin()) + 1, "offline reward count");
        total = WrappingAdd(total, count);
    }
    // Needed because Rewards() and Counts() do not mark the record dirty.
    Save(false);
}

}  // namespace horde
