/// Payments, which the host carries out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"
#include "framework/managers/PayOrderData.h"

namespace horde {

struct PayRequestStatusData {
    int status = 0;
    HORDE_FIELDS(status)
};

/// The payment server's reply.
struct PayRequestData {
    int code = 0;
    std::string msg;
    std::optional<PayRequestStatusData> data;
    HORDE_FIELDS(code, msg, data)
};

class MainPayManager : public ITick {
public:
    /// Checks the orders kept from earlier runs.
    virtual void CheckPayLocalData() = 0;
    virtual void CheckLastCpOrderId() = 0;
    virtual void OnPaySuccess(std::string_view str) = 0;
    virtual void OnPayFail(std::string_view str) = 0;
    virtual void OnPayCancel(std::string_view cpOrderId) = 0;

    // For the module's own use.
    virtual void Pay(const PayOrderData& /*orderData*/, Callback /*callback*/) { NotImplemented(); }
    virtual void SendPaySuccessRequest(std::string_view /*cpOrderId*/, std::string_view /*tokenStr*/,
                                       bool /*isCheck*/) {
        NotImplemented();
    }
    virtual void OnPayResult(std::string_view /*str*/, std::string_view /*cpOrderId*/, bool /*isCheck*/,
                             bool /*isSuccess*/) {
        NotImplemented();
    }
    virtual void GetPayReward(const PayOrderData& /*orderData*/) { NotImplemented(); }
};

}  // namespace horde
