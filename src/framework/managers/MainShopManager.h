/// The shop: daily offers, gifts, currency and equipment boxes.
#pragma once

#include <vector>

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

// Forward declarations are enough because the lists below hold only pointers to these types. Code
// that reads a field needs the full definition.
struct DailyShopConfigData;
struct MoneyConfigData;
struct TreasureBoxConfigData;

// Counts from 1, so Discount is 2, Goods is 3, and 0 names no page.
enum class ShopPage : int { Box = 1, Discount, Goods };

enum class EBoxType : int { NormalBox = 101, HighBox = 201, SuperBox = 301 };

class MainShopManager : public ITick {
public:
    virtual void InitDailyShop() { NotImplemented(); }
    virtual bool CheckDailyShopPropHasBuy(int /*grid*/) { NotImplemented(); }
    virtual bool BuyDailyShopProp(int /*grid*/, int /*cost*/) { NotImplemented(); }
    // The vector belongs to the caller, but its elements are plain pointers, so the configs must
    // outlive the list.
    virtual std::vector<const DailyShopConfigData*> GetDailyShopPool(int /*grid*/) { NotImplemented(); }
    virtual std::vector<float> GetDailyShopWeightPool(const std::vector<const DailyShopConfigData*>& /*list*/) {
        NotImplemented();
    }
    virtual std::vector<int> GetChapterGiftIds() { NotImplemented(); }
    virtual bool BuyChapterGift(int /*giftId*/) { NotImplemented(); }
    virtual std::vector<const MoneyConfigData*> GetShopDiamondCfgs() { NotImplemented(); }
    virtual std::vector<const MoneyConfigData*> GetShopGoldCfgs() { NotImplemented(); }
    virtual std::vector<float> GetListWeight(const std::vector<const TreasureBoxConfigData*>& /*list*/) {
        NotImplemented();
    }
    virtual bool BuyShopMoney(int /*shopMoneyId*/) { NotImplemented(); }
    // Three bools stand side by side, so arguments in the wrong order still compile; check them
    // against isKey, isFree, showView.
    virtual bool BuyEquipBox(EBoxType /*boxType*/, int /*count*/, bool /*isKey*/, bool /*isFree*/, bool /*showView*/) {
        NotImplemented();
    }
    // Takes a plain int, unlike GetEquipBoxKey. A scoped enum does not convert by itself, so
    // EBoxType::HighBox has to be cast, which gives 201.
    virtual std::vector<const TreasureBoxConfigData*> GetEquipPools(int /*boxType*/) { NotImplemented(); }
    virtual int GetEquipBoxKey(EBoxType /*boxType*/) { NotImplemented(); }
    virtual int AllBuyHBoxCnt() const { NotImplemented(); }
    virtual bool ClickFreeDiamondPage() const { NotImplemented(); }
    virtual void SetClickFreeDiamondPage(bool /*value*/) { NotImplemented(); }
    virtual bool ClickFreeCoinPage() const { NotImplemented(); }
    virtual void SetClickFreeCoinPage(bool /*value*/) { NotImplemented(); }

    // A public field without a setter: whoever writes it changes it for all users of this manager,
    // and nobody is notified.
    ShopPage shopPage = ShopPage::Box;
};

}  // namespace horde
