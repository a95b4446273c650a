/// The saved record of the rewards gathered while the player was away.
#pragma once

#include <cstdint>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"

namespace horde {

struct OfflineInfo {
    int64_t lastGetTime = -1;
    int64_t nextRewardTime = -1;
    NullableList<int> rewards;  // item ids
    NullableList<int> counts;   // in step with rewards

    HORDE_FIELDS(lastGetTime, nextRewardTime, rewards, counts)
};

class OfflineData final : public IData<OfflineInfo> {
public:
    int64_t LastGetTime() const { return Data().lastGetTime; }
    void SetLastGetTime(int64_t value) { Edit().lastGetTime = value; }
    int64_t NextRewardTime() const { return Data().nextRewardTime; }
    void SetNextRewardTime(int64_t value) { Edit().nextRewardTime = value; }
    std::vector<int>& Rewards() { return MadeIfNull(Data().rewards); }
    void SetRewards(std::vector<int> value) { Edit().rewards = std::move(value); }
    std::vector<int>& Counts() { return MadeIfNull(Data().counts); }
    void SetCounts(std::vector<int> value) { Edit().counts = std::move(value); }

    /// A count of 0 or less adds nothing.
    void AddReward(int id, int count);

private:
    void OnInitData() override;
};

}  // namespace horde
