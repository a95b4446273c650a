/*
 * Starts both fund lists empty rather than null, and saves as purchases and taken rewards are
 * marked.
 */
#include "data/records/FundData.h"

namespace horde {

void FundData::OnInitData() {
    Data().activeFunds.emplace();
    Data().hasgetFund.emplace();
}

void FundData::AddActiveFund(int fundId) {
    // An id already in the list causes no save.
    if (AddIfAbsent(ActiveFunds(), fundId)) Save(false);
}

void FundData::SetHasgetFund(int fundRewId, int lv) {
    NthOf(NthOf(HasgetFund(), fundRewId, "fund reward line"), lv, "fund level") = 1;
    Save(false);
}

}  // namespace horde
