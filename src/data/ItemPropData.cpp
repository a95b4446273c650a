/*
 * Grants an item according to its row's type, turning hours of gold into coins, and returns a
 * display record on request.
 */
#include "data/ItemPropData.h"

#include "data/ConfigManager.h"
#include "data/ItemId.h"
#include "engine/core/Numbers.h"
#include "framework/AppContext.h"
#include "framework/managers/MainDataManager.h"
#include "framework/managers/MainOfflineManager.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde::Util {
namespace {

/// Stops at the largest amount rather than turn a reward into a debt.
int CoinsFor(int hours) {
    // Computed as double so that the product cannot overflow an int before the cap: 2 hours at a
    // speed of 100 give 2 * 100 * 6 = 1200.
    const double coins = static_cast<double>(hours) * AppContext::Offline().GetGoldSpeed(true) * goldPeriodsPerHour;
    return Truncate<int>(std::min<double>(coins, std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<ItemPropData> AddGoodsItem(int id, int num, bool bShow, EGoodsAddType /*addType*/, bool isUpdateNow) {
    const ItemConfigData* row = AppContext::Config().GetItemCfgById(id);
    if (!row) Fail("missing row of item {}", id);
    if (row->type != EItemType::Special) {
        AppContext::Data().AddGoodsItem(id, num, EGoodsAddType::Common, false);
    } else if (id == ItemId::HourOfGold) {
        // Overwrites the parameters, so that the record below shows coins and their amount, not
        // the special item and its hours.
        id = ItemId::Coin;
        num = CoinsFor(num);
        AppContext::Data().AddGoodsItem(id, num, EGoodsAddType::Common, isUpdateNow);
    }
    if (!bShow) return std::nullopt;
    return ItemPropData{AppContext::Player().GetItemCfg(id), num};
}

}  // namespace horde::Util
