/// Granting an item, and the record with which a window shows what was granted.
#pragma once

#include <optional>

#include "framework/managers/EGoodsAddType.h"

namespace horde {

struct ItemConfigData;

struct ItemPropData {
    const ItemConfigData* itemCfg = nullptr;
    int count = 0;
    bool iconScale = true;
};

namespace Util {

/// The offline gold speed is an amount for ten minutes.
inline constexpr int goldPeriodsPerHour = 6;

/// Answers a record only with `bShow`. The special item that stands for an hour of offline gold is granted as coins;
/// other special items grant nothing. `addType` is not passed on, and `isUpdateNow` only for those coins.
std::optional<ItemPropData> AddGoodsItem(int id, int num, bool bShow, EGoodsAddType addType = EGoodsAddType::Common,
                                         bool isUpdateNow = false);

}  // namespace Util
}  // namespace horde
