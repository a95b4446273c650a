/// The saved record of the funds bought and of their rewards taken.
#pragma once

#include <vector>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"

namespace horde {

struct FundInfo {
    NullableList<int> activeFunds;
    NullableList<std::vector<int>> hasgetFund;  // by reward line, then level: 1 when taken; the fund manager sizes it

    HORDE_FIELDS(activeFunds, hasgetFund)
};

class FundData final : public IData<FundInfo> {
public:
    std::vector<int>& ActiveFunds() { return MadeIfNull(Data().activeFunds); }
    void SetActiveFunds(std::vector<int> value) { Edit().activeFunds = std::move(value); }
    std::vector<std::vector<int>>& HasgetFund() { return MadeIfNull(Data().hasgetFund); }
    void SetHasgetFund(std::vector<std::vector<int>> value) { Edit().hasgetFund = std::move(value); }

    void AddActiveFund(int fundId);
    /// Marks one reward as taken. Both numbers count from 1.
    void SetHasgetFund(int fundRewId, int lv);

private:
    void OnInitData() override;
};

}  // namespace horde
