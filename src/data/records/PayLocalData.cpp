/*
 * Holds payment orders by id and gifts in a list, asking for an unforced save only when something
 * was added or removed.
 */
#include "data/records/PayLocalData.h"

#include "framework/managers/PayOrderData.h"

namespace horde {

void PayLocalData::OnInitData() {
    Data().orderDic.emplace();
    Data().giftList.emplace();
}

void PayLocalData::AddOrderList(std::shared_ptr<PayOrderData> orderData) {
    const std::string& cpOrderId = Require(orderData.get(), "order").cpOrderId;
    if (OrderDic().Contains(cpOrderId)) return;
    // The id is a reference into the order. Moving the pointer leaves the order where it is, so
    // the id stays valid.
    OrderDic().Set(cpOrderId, std::move(orderData));
    Save(false);
}

void PayLocalData::RemoveOrderList(std::string cpOrderId) {  // NOLINT(performance-unnecessary-value-param)
    if (OrderDic().Remove(cpOrderId)) Save(false);
}

void PayLocalData::AddGiftId(std::shared_ptr<PayOrderData> orderData) {
    Require(orderData.get(), "order");
    // No search for duplicates: a gift added twice is listed twice.
    GiftList().push_back(std::move(orderData));
    Save(false);
}

void PayLocalData::RemoveGiftId(std::shared_ptr<PayOrderData> orderData) {
    if (RemoveFirst(GiftList(), orderData)) Save(false);
}

}  // namespace horde
