/// The nodes of the red-dot tree. Each value is also the GameEvent that makes the node recount.
#pragma once

namespace horde {

enum class ERedPointType : int {
    Root = 25000,
    HeadBtn,
    FundBtn,
    OfflineBtn,
    SignInBtn,
    SignInDayBtn,
    SignInBoxBtn,
    SevenDayBtn,
    SevenDayBoxBtn,
    SevenDayDayBtn,
    PassRewardBtn,
    BoxGetBtn,
    ChallengeBtn,
    DailyChallengeBtn,
    MainChallengeBtn,
    EvolutionBtn,
    EvolutionItemBtn,
    EquipBtn,
    EquipItemBtn,
    EquipMergeBtn,
    EquipItemMergeBtn,
    EquipBgBtn,
    ShopBtn,
    ShopSBoxBtn,
    ShopCommonBoxBtn,
    ShopSeniorBoxBtn,
    ShopDiscountBtn,
    ShopFreeDiamondBtn,
    ShopFreeGoldPageBtn,
    ShopFreeGoldBtn,
    MonthCardBtn,
    MonthCardGetBtn,
};

}  // namespace horde
