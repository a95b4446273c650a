/// The saved record of the shop: boxes opened, the day's offers and the free rewards.
#pragma once

#include <cstdint>

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"

namespace horde {

/// One offer of the day. Two are the same only when they are the same object.
struct DailyShopPropData {
    int dailyShopId = 0;
    int discount = 0;

    HORDE_FIELDS(dailyShopId, discount)
};

// The four lists start null. ShopData turns a null list into an empty one, on the first run in
// OnInitData and later on first access.
struct ShopInfo {
    int64_t nextNBoxFreeTime = -1;
    int64_t nextHBoxFreeTime = -1;
    int allBuySBoxCnt = 0;
    int allBuyHBoxCnt = 0;
    int allBuyNBoxCnt = 0;
    int todayBuySBoxCnt = 0;
    int todayBuyHBoxCnt = 0;
    int todayBuyNBoxCnt = 0;
    int sBoxBestCnt1 = 0;
    int sBoxBestCnt2 = 0;
    int hBoxBestCnt = 0;
    int nBoxBestCnt = 0;
    NullableList<int> chapterGifts;
    NullableList<std::shared_ptr<DailyShopPropData>> dailyShopProps;
    NullableList<int> dailyShopBuys;
    int todayFreeDiamondCnt = 0;
    int todayFreeCoinCnt = 0;
    int64_t freeDiamondAdCd = 0;
    NullableList<int> doubleDiamondInfos;
    bool clickFreeDiamondPage = true;
    bool clickFreeCoinPage = true;

    HORDE_FIELDS(nextNBoxFreeTime, nextHBoxFreeTime, allBuySBoxCnt, allBuyHBoxCnt, allBuyNBoxCnt, todayBuySBoxCnt,
                 todayBuyHBoxCnt, todayBuyNBoxCnt, sBoxBestCnt1, sBoxBestCnt2, hBoxBestCnt, nBoxBestCnt, chapterGifts,
                 dailyShopProps, dailyShopBuys, todayFreeDiamondCnt, todayFreeCoinCnt, freeDiamondAdCd,
                 doubleDiamondInfos, clickFreeDiamondPage, clickFreeCoinPage)
};

// Reads go through Data() and writes through Edit(). The list getters return a mutable reference
// reached through Data(), so a change made through it does not pass Edit(), while the setters and
// the Add methods do.
class ShopData final : public IData<ShopInfo> {
public:
    int64_t NextNBoxFreeTime() const { return Data().nextNBoxFreeTime; }
    void SetNextNBoxFreeTime(int64_t value) { Edit().nextNBoxFreeTime = value; }
    int64_t NextHBoxFreeTime() const { return Data().nextHBoxFreeTime; }
    void SetNextHBoxFreeTime(int64_t value) { Edit().nextHBoxFreeTime = value; }
    int TodayBuySBoxCnt() const { return Data().todayBuySBoxCnt; }
    // Only stores the number, like the setters for the day's H and N boxes. In this class the
    // challenge tasks count through the AllBuy setters alone.
    void SetTodayBuySBoxCnt(int value) { Edit().todayBuySBoxCnt = value; }
    int TodayBuyHBoxCnt() const { return Data().todayBuyHBoxCnt; }
    void SetTodayBuyHBoxCnt(int value) { Edit().todayBuyHBoxCnt = value; }
    int TodayBuyNBoxCnt() const { return Data().todayBuyNBoxCnt; }
    void SetTodayBuyNBoxCnt(int value) { Edit().todayBuyNBoxCnt = value; }
    int SBoxBestCnt1() const { return Data().sBoxBestCnt1; }
    void SetSBoxBestCnt1(int value) { Edit().sBoxBestCnt1 = value; }
    int SBoxBestCnt2() const { return Data().sBoxBestCnt2; }
    void SetSBoxBestCnt2(int value) { Edit().sBoxBestCnt2 = value; }
    int HBoxBestCnt() const { return Data().hBoxBestCnt; }
    void SetHBoxBestCnt(int value) { Edit().hBoxBestCnt = value; }
    int NBoxBestCnt() const { return Data().nBoxBestCnt; }
    void SetNBoxBestCnt(int value) { Edit().nBoxBestCnt = value; }
    // Not const, for a null list is made empty here first. The reference leads into the record
    // itself, so a later AddChapterGift shows through it, but may invalidate iterators taken from
    // it.
    std::vector<int>& ChapterGifts() { return MadeIfNull(Data().chapterGifts); }
    // Replaces the whole list and keeps any duplicates in `value`; only the Add methods filter
    // them.
    void SetChapterGifts(std::vector<int> value) { Edit().chapterGifts = std::move(value); }
    std::vector<std::shared_ptr<DailyShopPropData>>& DailyShopProps() { return MadeIfNull(Data().dailyShopProps); }
    void SetDailyShopProps(std::vector<std::shared_ptr<DailyShopPropData>> value) {
        Edit().dailyShopProps = std::move(value);
    }
    std::vector<int>& DailyShopBuys() { return MadeIfNull(Data().dailyShopBuys); }
    void SetDailyShopBuys(std::vector<int> value) { Edit().dailyShopBuys = std::move(value); }
    int TodayFreeDiamondCnt() const { return Data().todayFreeDiamondCnt; }
    void SetTodayFreeDiamondCnt(int value) { Edit().todayFreeDiamondCnt = value; }
    int TodayFreeCoinCnt() const { return Data().todayFreeCoinCnt; }
    void SetTodayFreeCoinCnt(int value) { Edit().todayFreeCoinCnt = value; }
    int64_t FreeDiamondAdCd() const { return Data().freeDiamondAdCd; }
    void SetFreeDiamondAdCd(int64_t value) { Edit().freeDiamondAdCd = value; }
    std::vector<int>& DoubleDiamondInfos() { return MadeIfNull(Data().doubleDiamondInfos); }
    void SetDoubleDiamondInfos(std::vector<int> value) { Edit().doubleDiamondInfos = std::move(value); }
    bool ClickFreeDiamondPage() const { return Data().clickFreeDiamondPage; }
    void SetClickFreeDiamondPage(bool value) { Edit().clickFreeDiamondPage = value; }
    bool ClickFreeCoinPage() const { return Data().clickFreeCoinPage; }
    void SetClickFreeCoinPage(bool value) { Edit().clickFreeCoinPage = value; }

    /// Every write of one of these counts one box for the challenge tasks, whatever the value.
    int AllBuySBoxCnt() const { return Data().allBuySBoxCnt; }
    // The total is stored before the tasks count, so a save made while they count already has it;
    // Save(false) comes last. Going from 4 to 7 in one call still adds just 1 to BuySBoxCnt and 1
    // to BuyBoxCnt, so several boxes need one call each to be counted in full.
    void SetAllBuySBoxCnt(int value);
    int AllBuyHBoxCnt() const { return Data().allBuyHBoxCnt; }
    void SetAllBuyHBoxCnt(int value);
    int AllBuyNBoxCnt() const { return Data().allBuyNBoxCnt; }
    void SetAllBuyNBoxCnt(int value);

    /// None of these adds what is already listed.
    void AddChapterGift(int chapterId) { AddIfAbsent(MadeIfNull(Edit().chapterGifts), chapterId); }
    // The check compares pointers, not contents: a second object with the same id and discount is
    // added, while the same pointer again leaves the list alone.
    void AddDailyShopProp(const std::shared_ptr<DailyShopPropData>& data) {
        AddIfAbsent(MadeIfNull(Edit().dailyShopProps), data);
    }
    // Compared by value: adding 3 to {1, 3} leaves the list as it is, though Edit() has run by
    // then.
    void AddDailyShopBuy(int grid) { AddIfAbsent(MadeIfNull(Edit().dailyShopBuys), grid); }
    void AddDoubleDiamond(int id) { AddIfAbsent(MadeIfNull(Edit().doubleDiamondInfos), id); }

private:
    // Gives a new record four empty lists, discarding whatever they held. A loaded text that lacks
    // a list leaves it null, hence MadeIfNull in the getters and Add methods.
    void OnInitData() override;
};

}  // namespace horde
