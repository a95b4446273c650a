/// A payment order: handed to the host, and kept in the pay record until it is settled.
#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace horde {

enum class PayGoodsType : int { None, ShopDiamond = 10000, ChapterGift = 11000, MonthCard = 12000, Fund = 13000 };

struct PayOrderData {
    std::string amount;
    std::string goodsName;
    std::string goodsId;
    PayGoodsType goodsType = PayGoodsType::None;
    int param = -1;
    std::string cpOrderId;
    std::string token;
    HORDE_FIELDS(amount, goodsName, goodsId, goodsType, param, cpOrderId, token)
};

}  // namespace horde
