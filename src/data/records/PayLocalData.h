/// The saved record of payment orders and gifts still to be delivered. Its text holds the orders' tokens: never log it.
#pragma once

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace horde {

struct PayOrderData;

struct PayLocal {
    std::optional<OrderedMap<std::string, std::shared_ptr<PayOrderData>>> orderDic;  // by cpOrderId
    NullableList<std::shared_ptr<PayOrderData>> giftList;

    HORDE_FIELDS(orderDic, giftList)
};

class PayLocalData final : public IData<PayLocal> {
public:
    OrderedMap<std::string, std::shared_ptr<PayOrderData>>& OrderDic() { return MadeIfNull(Data().orderDic); }
    void SetOrderDic(OrderedMap<std::string, std::shared_ptr<PayOrderData>> value) {
        Edit().orderDic = std::move(value);
    }
    std::vector<std::shared_ptr<PayOrderData>>& GiftList() { return MadeIfNull(Data().giftList); }
    void SetGiftList(std::vector<std::shared_ptr<PayOrderData>> value) { Edit().giftList = std::move(value); }

    /// Keeps an order that is already listed under the same id.
    void AddOrderList(std::shared_ptr<PayOrderData> orderData);
    /// By value, as the id may belong to the order that this frees.
    void RemoveOrderList(std::string cpOrderId);
    void AddGiftId(std::shared_ptr<PayOrderData> orderData);
    /// Removes that very object, not one with equal fields.
    void RemoveGiftId(std::shared_ptr<PayOrderData> orderData);

private:
    void OnInitData() override;
};

}  // namespace horde
