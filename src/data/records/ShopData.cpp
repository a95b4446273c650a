#include "data/records/ShopData.h"

#include "framework/AppContext.h"
#include "framework/managers/MainChallengeManager.h"

namespace horde {
namespace {

/// The tasks may be saved while they count; the record is marked again after them, as they may have taken its text.
void CountBoxTasks(EChallenge box) {
    AppContext::Challenge().AddTaskCnt(box, 1);
    AppContext::Challenge().AddTaskCnt(EChallenge::BuyBoxCnt, 1);
}

}  // namespace

void ShopData::OnInitData() {
    Data().chapterGifts.emplace();
    Data().dailyShopProps.emplace();
    Data().dailyShopBuys.emplace();
    Data().doubleDiamondInfos.emplace();
}

void ShopData::SetAllBuySBoxCnt(int value) {
    Edit().allBuySBoxCnt = value;
    CountBoxTasks(EChallenge::BuySBoxCnt);
    Save(false);
}

void ShopData::SetAllBuyHBoxCnt(int value) {
    Edit().allBuyHBoxCnt = value;
    CountBoxTasks(EChallenge::BuyHBoxCnt);
    Save(false);
}

void ShopData::SetAllBuyNBoxCnt(int value) {
    Edit().allBuyNBoxCnt = value;
    CountBoxTasks(EChallenge::BuyNBoxCnt);
    Save(false);
}

}  // namespace horde
