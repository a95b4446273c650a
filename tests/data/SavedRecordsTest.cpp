/*
 * Loads, changes and writes back the saved records, and compares their JSON texts exactly. The
 * fixture fills two small tables before a record is made, because the first-run items and skills
 * come from them, and Make loads each record and keeps it alive for the rest of the test. A test
 * then judges a change by the record's dirty mark, which taking the text clears, and by what the
 * managers of the base fixture have noted: counted tasks, raised events and forced saves. Marks
 * and notes add up over a test, so the order of the calls matters.
 */
#include "data/DataFixture.h"
#include "data/records/ChallengeData.h"
#include "data/records/ChapterData.h"
#include "data/records/DialogData.h"
#include "data/records/EquipData.h"
#include "data/records/EvolutionData.h"
#include "data/records/FundData.h"
#include "data/records/GameChallengeData.h"
#include "data/records/ItemData.h"
#include "data/records/LevelData.h"
#include "data/records/MonthCardData.h"
#include "data/records/OfflineData.h"
#include "data/records/PayLocalData.h"
#include "data/records/PlayerData.h"
#include "data/records/ShopData.h"
#include "data/records/SignInData.h"
#include "data/records/TutorialData.h"
#include "engine/core/Random.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/PayOrderData.h"

namespace horde::data_test {
namespace {

using Ints = std::vector<int>;

class SavedRecords : public DataFixture {
protected:
    SavedRecords() {
        // The first-run item text follows from these rows: coin 100, diamond 20 and love 30 become
        // items 10001, 10003 and 10002, and the triple for 20101 gives two of it. Item 30 has a
        // type for which the bag holds no group, which a test below relies on.
        Fill<ItemConfigDatabase>("a/iD\tb/type\n10001\t1\n10002\t1\n10003\t1\n20101\t6\n30\t3");
        Fill<InitConfigDatabase>(
            "a/attr\tb/res\ncoin\t[100]\ndiamond\t[20]\nlove\t[30]\nitems\t[20101,2,9]\ninitSkills\t[8,7]");
    }

    template <class Record>
    Record& Make(std::string_view text = "") {
        // The reference stays valid when more records are made, since the vector moves only its
        // pointers. Empty text stands for a first run, so Make without an argument gives the
        // starting state.
        auto record = std::make_shared<Record>();
        records.push_back(record);
        record->Load(text);
        return *record;
    }

    /// Whether the record has changed since this was last asked.
    static bool TakeDirty(ISaveable& record) {
        // The mark has to be read first, as GetJsonStr clears it.
        const bool dirty = record.IsDirty();
        record.GetJsonStr();
        return dirty;
    }

    // Members of this class go before the base destructor empties the facade, so the records are
    // destroyed while the managers are still set.
    std::vector<std::shared_ptr<ISaveable>> records;
};

// Players' save files hold these texts: a change here needs a way to read the old ones.
TEST_F(SavedRecords, FirstRunTextsAreFixedAndReadBackUnchanged) {
    // A first-run value that is drawn at random must come out the same each time to be compared
    // with a fixed text.
    Random::Shared().Script({0});
    const std::pair<ISaveable&, const char*> cases[] = {
        {Make<PlayerData>(),
         R"({"playerName":"玩家10000","headId":20001,"headBgId":30001,"bSound":true,"bMusic":true,"bShake":true,)"
         R"("bWeaken":false,"bRocker":true,"bFrame":true,"logOnDay":0,"newHead":false,"lastTime":-1,"lastFiveTime":-1,)"
         R"("registerGameTime":"0001-01-01T00:00:00","lastGameTime":"0001-01-01T00:00:00",)"
         R"("firstPayTime":"0001-01-01T00:00:00","lastPayTime":"0001-01-01T00:00:00","payCnt":0,"getEquipCnt":0,)"
         R"("getPowerCnt":0,"isFirstEquip":true,"lastPlayLevel":-1,"isFirstPlay":true,"isNewPlayer":true,"lifeTime":0,)"
         R"("playGameCnt":0,"lastRecoverPowerTime":-1,"videoPowerCnt":0,"diamondPowerCnt":0,"videoQuickOfflineCnt":0,)"
         R"("quickOfflineCnt":0,"headList":[20001,30001],"unlockSkills":[8,7],"newGetHeadList":[],"clientExp":0,)"
         R"("clientLv":0})"},
        {Make<ItemData>(),
         R"({"Data":{"Base":{"10001":100,"10003":20,"10002":30},"Prop":{"20101":2},"Equip":{},"Special":{}}})"},
        {Make<EquipData>(),
         R"({"equipLvs":[1,1,1,1,1,1],"wearList":[-1,-1,-1,-1,-1,-1],"bBetter":false,"betterList":[]})"},
        {Make<EvolutionData>(), R"({"talentIndex":0,"talentSpecialIndex":0,"newWeaponList":[]})"},
        {Make<ChapterData>(),
         R"({"chapterId":-1,"selectChapterId":201001,"nowWave":0,"bestRecordDic":{},"chapterRewardList":[],)"
         R"("curChapterGetStateList":[],"unLockNewChapterId":-1,"unLockNewChapterGift":-1,"BattleType":-1})"},
        {Make<ChallengeData>(),
         R"({"unlockState":-1,"activeVal":0,"rewardStates":[],"dayTaskDic":{},"taskProDic":{},"equipList":{},)"
         R"("activityTime":-1,"rewards":{},"bShow":false})"},
        {Make<GameChallengeData>(),
         R"({"passMainList":[],"getMainRewardList":[],"dailyChallengeCnt":1,"showRedPoint":false})"},
        {Make<ShopData>(),
         R"({"nextNBoxFreeTime":-1,"nextHBoxFreeTime":-1,"allBuySBoxCnt":0,"allBuyHBoxCnt":0,"allBuyNBoxCnt":0,)"
         R"("todayBuySBoxCnt":0,"todayBuyHBoxCnt":0,"todayBuyNBoxCnt":0,"sBoxBestCnt1":0,"sBoxBestCnt2":0,)"
         R"("hBoxBestCnt":0,"nBoxBestCnt":0,"chapterGifts":[],"dailyShopProps":[],"dailyShopBuys":[],)"
         R"("todayFreeDiamondCnt":0,"todayFreeCoinCnt":0,"freeDiamondAdCd":0,"doubleDiamondInfos":[],)"
         R"("clickFreeDiamondPage":true,"clickFreeCoinPage":true})"},
        {Make<PayLocalData>(), R"({"orderDic":{},"giftList":[]})"},
        {Make<MonthCardData>(),
         R"({"normalCardCnt":0,"highCardCnt":0,"hasGetNormalCardRew":false,"hasGetHighCardRew":false})"},
        {Make<FundData>(), R"({"activeFunds":[],"hasgetFund":[]})"},
        {Make<SignInData>(), R"({"day":1,"boxRewards":[],"getState":0})"},
        {Make<OfflineData>(), R"({"lastGetTime":-1,"nextRewardTime":-1,"rewards":[],"counts":[]})"},
        {Make<DialogData>(), R"({"unlockList":[]})"},
        {Make<TutorialData>(),
         R"({"hasGuideHallEvo1":false,"hasGuideHallProtal":false,"hasGuideHallShop":false,"hasGuideHallEquip":false,)"
         R"("hasGuideHallChallenge":false})"},
        {Make<LevelData>(),
         R"({"exp":0,"gameTime":0.0,"allSkill":{},"allSkillAttList":{},"hurtList":{},"bossKillCount":0,)"
         R"("gameWarnIndex":0,"nowWave":0,"expLevel":1,"killCount":0,"killEliteCount":0,"selectSkillCnt":0,)"
         R"("battleGetSkillCnt":0,"knockDownInvincibleCnt":0,"reviveCount":0,"dieCount":0})"},
    };
    for (const auto& [record, text] : cases) {
        // A first run alone does not ask to be written: the mark appears with a change.
        EXPECT_FALSE(record.IsDirty()) << text;
        EXPECT_EQ(record.GetJsonStr(), text);
        record.Load(text);
        // The text is valid JSON, but an array where an object must be. The load throws, and the
        // next line shows that the state from before is still there.
        EXPECT_THROW(record.Load("[1]"), Error) << text;
        EXPECT_EQ(record.GetJsonStr(), text);
    }
}

// Every member away from its default, nulls where a list may be null, and maps out of key order: a member that is
// written but not read, or read into the wrong field, shows here. Each record first caches its first-run text, which
// the loaded text must replace.
TEST_F(SavedRecords, EveryMemberIsReadBackAsWritten) {
    // The same order goes three times into one case by {0}, once under its own id in orderDic and
    // twice in giftList, which may hold duplicates. The doubled braces in that case stand for
    // single ones in the result.
    const std::string order =
        R"({"amount":"6","goodsName":"钻石","goodsId":"g1","goodsType":10000,"param":2,"cpOrderId":"b","token":"t"})";
    // The texts are owned strings because one of them is built by format, and a plain pointer to
    // it would dangle. Some numbers sit at limits on purpose: 9007199254740993 is 2^53 + 1, which
    // a double would turn into ...992, and 3000000000 in hurtList does not fit into 32 signed
    // bits.
    const std::pair<ISaveable&, std::string> cases[] = {
        {Make<PlayerData>(),
         R"({"playerName":"阿明 \"A\"","headId":20002,"headBgId":30002,"bSound":false,"bMusic":false,"bShake":false,)"
         R"("bWeaken":true,"bRocker":false,"bFrame":false,"logOnDay":3,"newHead":true,"lastTime":1700000000,)"
         R"("lastFiveTime":9007199254740993,"registerGameTime":"2024-02-29T13:05:09",)"
         R"("lastGameTime":"2024-03-01T00:00:00.250","firstPayTime":"2023-12-31T23:59:59",)"
         R"("lastPayTime":"9999-12-31T23:59:59","payCnt":2,"getEquipCnt":3,"getPowerCnt":4,"isFirstEquip":false,)"
         R"("lastPlayLevel":201002,"isFirstPlay":false,"isNewPlayer":false,"lifeTime":5,"playGameCnt":6,)"
         R"("lastRecoverPowerTime":7,"videoPowerCnt":8,"diamondPowerCnt":9,"videoQuickOfflineCnt":10,)"
         R"("quickOfflineCnt":11,"headList":[20001,30001,20005],"unlockSkills":[301010100],)"
         R"("newGetHeadList":[20005,20005],"clientExp":12,"clientLv":13})"},
        {Make<ItemData>(), R"({"Data":{"Special":{"8010101":1},"Base":{"10001":-5,"10003":2147483647}}})"},
        {Make<EquipData>(), R"({"equipLvs":[2,1,1,1,1,9],"wearList":[-1,5,-1,-1,-1,-1],"bBetter":true,)"
                            R"("betterList":[4,4]})"},
        {Make<EquipData>(), R"({"equipLvs":null,"wearList":null,"bBetter":false,"betterList":[]})"},
        {Make<EvolutionData>(), R"({"talentIndex":3,"talentSpecialIndex":-2,"newWeaponList":[301030100,301030100]})"},
        {Make<ChapterData>(),
         R"({"chapterId":3,"selectChapterId":201003,"nowWave":4,"bestRecordDic":{"201002":90,"201001":120},)"
         R"("chapterRewardList":[1],"curChapterGetStateList":null,"unLockNewChapterId":4,"unLockNewChapterGift":5,)"
         R"("BattleType":2})"},
        {Make<ChallengeData>(),
         R"({"unlockState":2,"activeVal":30,"rewardStates":[1,1],"dayTaskDic":{"2":[7,1,3],"1":[]},)"
         R"("taskProDic":{"logOn":4,"Pass":-1,"99":2},"equipList":{"EquiQuality1":[5,5],"BuyBoxCnt":[]},)"
         R"("activityTime":1700000000123,"rewards":{"10001":5,"-3":0},"bShow":true})"},
        {Make<GameChallengeData>(),
         R"({"passMainList":[1,1],"getMainRewardList":[2],"dailyChallengeCnt":0,"showRedPoint":true})"},
        {Make<ShopData>(),
         R"({"nextNBoxFreeTime":1700000000,"nextHBoxFreeTime":1700000001,"allBuySBoxCnt":1,"allBuyHBoxCnt":2,)"
         R"("allBuyNBoxCnt":3,"todayBuySBoxCnt":4,"todayBuyHBoxCnt":5,"todayBuyNBoxCnt":6,"sBoxBestCnt1":7,)"
         R"("sBoxBestCnt2":8,"hBoxBestCnt":9,"nBoxBestCnt":10,"chapterGifts":[2,1],)"
         R"("dailyShopProps":[{"dailyShopId":3,"discount":8},{"dailyShopId":3,"discount":8}],"dailyShopBuys":null,)"
         R"("todayFreeDiamondCnt":11,"todayFreeCoinCnt":12,"freeDiamondAdCd":13,"doubleDiamondInfos":[5],)"
         R"("clickFreeDiamondPage":false,"clickFreeCoinPage":false})"},
        {Make<PayLocalData>(), fmt::format(R"({{"orderDic":{{"b":{0}}},"giftList":[{0},{0}]}})", order)},
        {Make<PayLocalData>(), R"({"orderDic":null,"giftList":null})"},
        {Make<MonthCardData>(),
         R"({"normalCardCnt":1,"highCardCnt":2,"hasGetNormalCardRew":true,"hasGetHighCardRew":true})"},
        {Make<FundData>(), R"({"activeFunds":[1],"hasgetFund":[[0,1],[]]})"},
        {Make<FundData>(), R"({"activeFunds":null,"hasgetFund":null})"},
        {Make<SignInData>(), R"({"day":7,"boxRewards":[1,2],"getState":2})"},
        {Make<OfflineData>(), R"({"lastGetTime":5,"nextRewardTime":6,"rewards":[10001],"counts":[7]})"},
        {Make<OfflineData>(), R"({"lastGetTime":-1,"nextRewardTime":-1,"rewards":null,"counts":null})"},
        {Make<DialogData>(), R"({"unlockList":[3,3]})"},
        {Make<TutorialData>(),
         R"({"hasGuideHallEvo1":true,"hasGuideHallProtal":true,"hasGuideHallShop":true,"hasGuideHallEquip":true,)"
         R"("hasGuideHallChallenge":true})"},
        {Make<LevelData>(),
         R"({"exp":5,"gameTime":12.25,"allSkill":{"301010100":[1,0,2,2,301020100],"301030100":[1,0]},)"
         R"("allSkillAttList":{"301010100":[-1,-1,6,10],"301030100":[-1,-1]},"hurtList":{"301010100":3000000000},)"
         R"("bossKillCount":1,"gameWarnIndex":2,"nowWave":3,"expLevel":4,"killCount":5,"killEliteCount":6,)"
         R"("selectSkillCnt":7,"battleGetSkillCnt":8,"knockDownInvincibleCnt":9,"reviveCount":1,"dieCount":2})"},
    };
    for (const auto& [record, text] : cases) {
        record.GetJsonStr();
        record.Load(text);
        EXPECT_FALSE(record.IsDirty()) << text;
        EXPECT_EQ(record.GetJsonStr(), text);
        EXPECT_EQ(record.UnknownMembers(), std::vector<std::string>()) << text;
    }
}

// What a later version adds, or a name that the disk has damaged, at any depth. The rest of the text is read.
TEST_F(SavedRecords, MembersThatTheStateHasNoFieldForAreNamedByTheirPlaces) {
    // A place is the path of names joined by dots, with list positions counted from 0, so
    // giftList.1 is the second gift. An unknown object is named once at its top: "later" is
    // listed, its "x" is not.
    auto& orders = Make<PayLocalData>(
        R"({"orderDic":{"b":{"cpOrderId":"b","tokne":"t"}},"giftList":[{"param":1},{"param":2,"later":{"x":1}}],)"
        R"("gifts":[]})");
    EXPECT_EQ(orders.UnknownMembers(), (std::vector<std::string>{"orderDic.b.tokne", "giftList.1.later", "gifts"}));
    EXPECT_EQ(orders.GiftList().at(1)->param, 2);
    EXPECT_EQ(orders.OrderDic().Get("b")->cpOrderId, "b");

    auto& chapters = Make<ChapterData>(R"({"chapterId":3,"bepRecordDic":{"201001":120}})");
    EXPECT_EQ(chapters.UnknownMembers(), std::vector<std::string>{"bepRecordDic"});
    EXPECT_EQ(chapters.ChapterId(), 3);
    // The damaged name takes its content with it: the record is read as if bestRecordDic had not
    // been there.
    EXPECT_TRUE(chapters.BestRecordDic().empty());

    // The names belong to the last load only, so a clean text empties the list.
    chapters.Load(R"({"chapterId":4})");
    EXPECT_EQ(chapters.UnknownMembers(), std::vector<std::string>());
}

TEST_F(SavedRecords, TextIsCachedUntilASaveOrALoad) {
    // Built directly and not by Make, so nothing has been loaded: the state is null, its text is
    // "null", and a question about its content throws.
    DialogData dialogs;
    EXPECT_EQ(dialogs.GetJsonStr(), "null");
    EXPECT_THROW(dialogs.CheckUnlock(1), Error);
    // The unknown member is accepted, but it is not kept and is missing from the text written
    // next.
    dialogs.Load(R"({"unlockList":[1],"unknown":2})");
    EXPECT_EQ(dialogs.GetJsonStr(), R"({"unlockList":[1]})");

    // Data() gives the state itself, past the methods that save. The old text is still returned
    // until Save drops it, so whoever writes through Data() has to call Save.
    dialogs.Data().unlockList.push_back(2);
    EXPECT_EQ(dialogs.GetJsonStr(), R"({"unlockList":[1]})");
    dialogs.Save(false);
    EXPECT_FALSE(store.HasForce);
    EXPECT_EQ(dialogs.GetJsonStr(), R"({"unlockList":[1,2]})");
    EXPECT_FALSE(dialogs.IsDirty());

    // Save(false) above only marked the record; true also asks the data manager for a forced
    // write.
    dialogs.Save(true);
    EXPECT_TRUE(store.HasForce);
    // Loading an empty text does not take back the mark that the save has set.
    dialogs.Load("");
    EXPECT_TRUE(dialogs.IsDirty());
}

TEST_F(SavedRecords, TextThatFailsHalfWayChangesNothing) {
    // In the first three texts a good day comes before the damage, so a load that wrote straight
    // into the state would leave 9 there. The last text is a single space, which is not taken for
    // the empty text of a first run.
    auto& signIn = Make<SignInData>(R"({"day":4})");
    for (const char* text : {R"({"day":9,"getState":null})", R"({"day":9,"boxRewards":["x"]})", R"({"day":9)", " "}) {
        EXPECT_THROW(signIn.Load(text), Error) << text;
        EXPECT_EQ(signIn.Day(), 4);
    }
    // A null order inside the dictionary is an error, although null for the whole dictionary is
    // accepted.
    EXPECT_THROW(Make<PayLocalData>(R"({"orderDic":{"a":null}})"), Error);
}

TEST_F(SavedRecords, StoredNullStartsAfresh) {
    // The word null is valid JSON without a state in it, so the record begins with its first-run
    // values and the log names the type, where damaged text would throw.
    EXPECT_EQ(Make<ChapterData>("null").ChapterId(), -1);
    EXPECT_TRUE(Logged("请检查数据类型ChapterData"));
}

TEST_F(SavedRecords, OlderTextsGetTheConstructorsDefaultsAndListsAreReplacedWhole) {
    // An object without members is not a first run: what it lacks gets the value of the state's
    // constructor. The reward list is therefore null here, where a first run has an empty one, and
    // taking a reward must still work on such a record.
    auto& chapters = Make<ChapterData>("{}");
    EXPECT_EQ(chapters.BattleType(), EEnterGameType::Common);
    EXPECT_NE(chapters.GetJsonStr().find(R"("bestRecordDic":{},"chapterRewardList":null)"), std::string::npos);
    chapters.GetChapterReward(2);
    EXPECT_EQ(chapters.GetChapterRewardNum(), 1);
    EXPECT_EQ(chapters.CompleteChapterNum(), 0);

    // The stored list replaces the first-run list of 20001 and 30001 and is not added to it. Skill
    // 8 is likewise not unlocked, though the init table grants it on a first run, because this
    // text has no unlockSkills.
    auto& person = Make<PlayerData>(R"({"headList":[20001,20005],"lastTime":9007199254740993})");
    EXPECT_EQ(person.Data().headList, (Ints{20001, 20005}));
    EXPECT_EQ(person.LastTime(), 9'007'199'254'740'993);
    EXPECT_FALSE(person.SkillHasUnlock(8));
    // Without stored levels the list is null, and reading a level from it throws.
    EXPECT_THROW(Make<EquipData>("{}").GetEquipLv(1), Error);

    // The stored bag has only the Base group and 20101 belongs to Prop. The missing group is
    // logged and not created.
    Make<ItemData>(R"({"Data":{"Base":{}}})").Add(20101, 1);
    EXPECT_TRUE(Logged("不存在itemTypeProp"));
}

TEST_F(SavedRecords, InstanceIsTheFirstRecordWhileItLives) {
    {
        // The second record comes and goes while the first one lives, and neither its start nor
        // its end may change which one Saved finds. When the first has gone there is none, and
        // Saved throws.
        FundData first;
        { FundData second; }
        EXPECT_EQ(&Saved<FundData>(), &first);
    }
    EXPECT_THROW(Saved<FundData>(), Error);
}

TEST_F(SavedRecords, EmptyOrMissingGrantsGiveNothing) {
    // Coin, items and initSkills have empty cells, while diamond and love have no row at all. Both
    // mean no grant, and the four groups of the bag are still made.
    Fill<InitConfigDatabase>("a/attr\tb/res\ncoin\t\nitems\t\ninitSkills\t");
    EXPECT_TRUE(Make<PlayerData>().GetUnlockSkills().empty());
    EXPECT_EQ(Make<ItemData>().GetJsonStr(), R"({"Data":{"Base":{},"Prop":{},"Equip":{},"Special":{}}})");
}

TEST_F(SavedRecords, OnlyANewHeadIsAnnounced) {
    auto& person = Make<PlayerData>();
    // The first run already holds head 20001 and skill 8, so these two calls change nothing, leave
    // no mark and raise no event.
    person.AddHead(20001);
    person.NewUnlockSkill(8);
    EXPECT_FALSE(TakeDirty(person));
    person.AddHead(20002);
    EXPECT_TRUE(TakeDirty(person) && person.NewHead() && person.HasHead(20002));
    EXPECT_EQ(events.raised, std::vector{GameEvent::HeadBtn});
    person.AddNewGetHead(20002);
    person.RemoveNewGetHead(20002);
    EXPECT_EQ(person.Data().newGetHeadList, Ints{20002});
}

TEST_F(SavedRecords, ItemsAreUsedOnlyWhenThereAreEnough) {
    auto& items = Make<ItemData>();
    EXPECT_EQ(items.Count(10001), 100);
    EXPECT_FALSE(TakeDirty(items));
    // Too few items: nothing is taken and the answer is false, yet the record is marked. Count
    // above leaves no mark.
    EXPECT_FALSE(items.Use(10001, 101));
    EXPECT_TRUE(TakeDirty(items));
    // A negative number takes items away: 100 - 40 leaves 60, and using exactly 60 is still enough
    // and ends at 0.
    items.Add(10001, -40);
    EXPECT_TRUE(items.Use(10001, 60));
    EXPECT_EQ(items.Count(10001), 0);

    // Item 30 has a type without a group in the bag and 404 has no row in the table. Both count as
    // 0 after an add, and even using none of them is refused.
    for (const int uncounted : {30, 404}) {
        items.Add(uncounted, 1);
        EXPECT_EQ(items.Count(uncounted), 0);
        EXPECT_FALSE(items.Use(uncounted, 0));
    }
    EXPECT_TRUE(Logged("不存在itemTypeSkill") && Logged("不存在404"));
}

// The data manager writes only dirty records, so a mutator that changes nothing must still mark what the game expects.
TEST_F(SavedRecords, AMutatorThatChangesNothingMarksOnlyWhereTheGameExpectsIt) {
    auto& shop = Make<ShopData>();
    auto& funds = Make<FundData>();
    auto& items = Make<ItemData>();
    auto& equipment = Make<EquipData>();
    shop.AddChapterGift(1);
    funds.AddActiveFund(1);
    // The marks of the first changes are cleared, so that those read below come from the repeated
    // calls alone.
    for (ISaveable* record : std::initializer_list<ISaveable*>{&shop, &funds, &items, &equipment}) TakeDirty(*record);

    // Gift 1 is already there and is not added twice, but the shop is marked; the fund with the
    // same repeat is not. Reading a group by GetTypeData marks the items, and so does removing a
    // number that betterList does not hold for the equipment.
    shop.AddChapterGift(1);
    funds.AddActiveFund(1);
    items.GetTypeData(10001);
    equipment.RemoveBetterList(5);
    EXPECT_TRUE(TakeDirty(shop));
    EXPECT_FALSE(TakeDirty(funds));
    EXPECT_TRUE(TakeDirty(items));
    EXPECT_TRUE(TakeDirty(equipment));
    EXPECT_EQ(shop.ChapterGifts(), Ints{1});
    EXPECT_EQ(funds.ActiveFunds(), Ints{1});
}

TEST_F(SavedRecords, NumbersOutsideAStoredListAreErrors) {
    auto& equipment = Make<EquipData>();
    // Slots run from 1 to 6 and slot n is stored at n - 1. The second argument is added to the
    // level: 1 + 2 gives 3 at index 2.
    equipment.UpgradeEquipLv(3, 2);
    equipment.WearEquip(6, 77);
    EXPECT_EQ(equipment.Data().equipLvs, (Ints{1, 1, 3, 1, 1, 1}));
    EXPECT_EQ(equipment.GetWearEquipId(6), 77);
    // INT32_MIN is among the bad slots because subtracting 1 from it overflows, so a range check
    // made after the subtraction would come too late.
    for (const int slot : {INT32_MIN, 0, 7}) EXPECT_THROW(equipment.WearEquip(slot, 1), Error);

    auto& funds = Make<FundData>(R"({"hasgetFund":[[0],[0,0]]})");
    // Both numbers count from 1: (2, 1) sets the first entry of the second list, and {0, 0}
    // becomes {1, 0}. The call with (1, 2) asks for a second entry in a list of one and throws.
    funds.SetHasgetFund(2, 1);
    EXPECT_EQ(funds.HasgetFund(), (std::vector<Ints>{{0}, {1, 0}}));
    EXPECT_THROW(funds.SetHasgetFund(1, 2), Error);
    // Rewards and counts belong together by position, and reward 7 has no count here.
    EXPECT_THROW(Make<OfflineData>(R"({"rewards":[7],"counts":[]})").AddReward(7, 1), Error);
    // The day's list holds threes, and this one breaks off after two numbers.
    EXPECT_THROW(Make<ChallengeData>(R"({"dayTaskDic":{"1":[7,0]}})").SetDayTaskState(1, 7, 0, 0), Error);
}

TEST_F(SavedRecords, ChapterWritesCountAPassAndKeepTheLongerTime) {
    auto& chapters = Make<ChapterData>();
    chapters.SetNowWave(3);
    // Writing the id that is already there still counts as a pass: the wave goes back to 0, the
    // event is raised and one task is counted.
    chapters.SetChapterId(chapters.ChapterId());
    EXPECT_EQ(chapters.NowWave(), 0);
    EXPECT_EQ(events.raised, std::vector{GameEvent::PassRewardBtn});
    EXPECT_EQ(tasks.counted, (Tasks::Counts{{EChallenge::Pass, 1}}));

    // 120 replaces 100, and the later 90 is ignored, since a longer time is the better record.
    for (const int time : {100, 120, 90}) chapters.SetBestRecord(1, time);
    EXPECT_EQ(chapters.BestRecordDic().Get(1), 120);
    chapters.GetChapterReward(0);
    // HasGetWaveReward(0) has to be false after this call, even though GetChapterReward(0) came
    // before it.
    chapters.GetAllChapterReward(1);
    EXPECT_TRUE(chapters.HasGetChapterReward(1));
    EXPECT_FALSE(chapters.HasGetWaveReward(0));
}

TEST_F(SavedRecords, ChallengeTasksAreTriplesAndProgressIsStoredByName) {
    auto& challenge = Make<ChallengeData>();
    // A task is kept as id, state, progress, so the last two arguments are stored in reverse: (7,
    // 2, 1) becomes 7, 1, 2. The second call finds task 7 and overwrites it as 7, 0, 3, and a new
    // id is appended as 3, -1, 4.
    challenge.SetDayTaskState(1, 7, 2, 1);
    challenge.SetDayTaskState(1, 7, 3, 0);
    challenge.SetDayTaskState(1, 3, 4, -1);
    EXPECT_EQ(*challenge.DayState(1), (Ints{7, 0, 3, 3, -1, 4}));
    // A day without tasks gives a null pointer and not an empty list, so callers have to check.
    EXPECT_EQ(challenge.DayState(2), nullptr);
    EXPECT_EQ(challenge.Day(), 1);

    // Type 8 comes up twice, so 2 + 2 gives 4, stored under its name logOn. 99 has no name and is
    // stored under its digits. The load below has to turn both forms back into numbers.
    for (const int type : {8, 99, 8}) challenge.AddTaskPro(type, 2);
    challenge.RecordEquip(10, 5);
    const std::string text = challenge.GetJsonStr();
    EXPECT_NE(text.find(R"("taskProDic":{"logOn":4,"99":2},"equipList":{"EquiQuality1":[5]})"), std::string::npos);
    challenge.Load(text);
    EXPECT_EQ(challenge.GetTaskPro(8), 4);
    EXPECT_EQ(challenge.GetTaskPro(99), 2);
    EXPECT_TRUE(challenge.HasRecordEquip(10, 5));
    EXPECT_EQ(challenge.RecordEquipCntByType(11), 0);
}

TEST_F(SavedRecords, ShopCountsEveryBoxWriteAndTellsOffersApartByIdentity) {
    auto& shop = Make<ShopData>();
    // The number written does not matter: 0 and 10 each count once for their own kind of box and
    // once for boxes of any kind, in that order.
    shop.SetAllBuySBoxCnt(0);
    shop.SetAllBuyHBoxCnt(0);
    shop.SetAllBuyNBoxCnt(10);
    using enum EChallenge;
    EXPECT_EQ(tasks.counted,
              (Tasks::Counts{
                  {BuySBoxCnt, 1}, {BuyBoxCnt, 1}, {BuyHBoxCnt, 1}, {BuyBoxCnt, 1}, {BuyNBoxCnt, 1}, {BuyBoxCnt, 1}}));

    const auto offer = std::make_shared<DailyShopPropData>();
    // The second add of the same pointer is ignored. After the load the list holds a new object
    // with equal content, so the same offer is taken as another one and the size becomes 2.
    shop.AddDailyShopProp(offer);
    shop.AddDailyShopProp(offer);
    shop.Load(shop.GetJsonStr());
    shop.AddDailyShopProp(offer);
    EXPECT_EQ(shop.DailyShopProps().size(), 2u);
}

// The tasks may take the texts of the records while they count: a record that reports a change is marked after it.
TEST_F(SavedRecords, AChangeThatCountsATaskStaysMarkedWhenTheTasksSaveMidway) {
    auto& shop = Make<ShopData>();
    auto& chapters = Make<ChapterData>();
    const std::pair<ISaveable&, std::function<void()>> cases[] = {
        {shop, [&] { shop.SetAllBuySBoxCnt(1); }},
        {shop, [&] { shop.SetAllBuyHBoxCnt(2); }},
        {shop, [&] { shop.SetAllBuyNBoxCnt(3); }},
        {chapters, [&] { chapters.SetChapterId(4); }},
    };
    for (const auto& [record, change] : cases) {
        // Taking the text in the middle of the change clears the mark and caches what is there so
        // far. A mark set only before the count would be lost, and the change with it.
        tasks.whileCounting = [&record] { record.GetJsonStr(); };
        change();
        EXPECT_TRUE(record.IsDirty()) << record.GetJsonStr();
    }
    tasks.whileCounting = nullptr;
    // All three numbers are in the final text, so no text cached midway has outlived the change
    // that followed it.
    EXPECT_NE(shop.GetJsonStr().find(R"("allBuySBoxCnt":1,"allBuyHBoxCnt":2,"allBuyNBoxCnt":3,)"), std::string::npos);
}

TEST_F(SavedRecords, OrdersSurviveALoadAndCanBeRemovedByTheirOwnId) {
    auto& pay = Make<PayLocalData>();
    // The id is 20 characters long, more than common libraries keep inside the string object
    // itself, so its text lies in memory that is freed with the order.
    const auto order = std::make_shared<PayOrderData>(PayOrderData{.cpOrderId = "a-long-order-id-0001", .token = "t"});
    pay.AddOrderList(order);
    pay.AddGiftId(order);
    pay.Load(pay.GetJsonStr());
    // Orders are told apart by id, so this one counts as present and is not added. Gifts are told
    // apart by pointer, and after the load the old pointer matches none of them. Neither call
    // changes or marks anything.
    pay.AddOrderList(order);
    pay.RemoveGiftId(order);
    EXPECT_FALSE(TakeDirty(pay));

    const PayOrderData& stored = *pay.OrderDic().begin()->second;
    EXPECT_EQ(stored.token, "t");
    // The argument is a string inside the very order to be removed, so the removal must not read
    // it once the order is gone. The gift below is likewise passed straight from the list that
    // loses it.
    pay.RemoveOrderList(stored.cpOrderId);
    pay.RemoveGiftId(pay.GiftList().front());
    EXPECT_EQ(pay.GetJsonStr(), R"({"orderDic":{},"giftList":[]})");
}

TEST_F(SavedRecords, OnlyANewDayTakesASignInBack) {
    auto& signIn = Make<SignInData>(R"({"getState":2,"boxRewards":[1,2,3,4,5,6,7,8,9]})");
    // A sign-in that has been made cannot be unset this way: the call is ignored and leaves no
    // mark.
    signIn.SetAlreadySignIn(false);
    EXPECT_TRUE(signIn.AlreadySignIn());
    EXPECT_FALSE(TakeDirty(signIn));
    // Even the same day number counts as a new day here and takes the state from 2 back to 1. The
    // box index is 5 although nine rewards are listed, so it is not simply the length of the list.
    signIn.SetDay(signIn.Day());
    EXPECT_EQ(signIn.GetState(), 1);
    EXPECT_EQ(signIn.GetBoxRewardIndex(), 5);
}

TEST_F(SavedRecords, OfflineRewardsAddUpByItem) {
    auto& offline = Make<OfflineData>();
    // A count of 0 adds no entry and leaves no mark.
    offline.AddReward(7, 0);
    EXPECT_FALSE(TakeDirty(offline));
    // Item 8 is added twice and keeps one entry with 3 + 3 = 6, at the same position in both
    // lists.
    for (const int id : {7, 8, 8}) offline.AddReward(id, 3);
    EXPECT_EQ(offline.Rewards(), (Ints{7, 8}));
    EXPECT_EQ(offline.Counts(), (Ints{3, 6}));
}

TEST_F(SavedRecords, WeaponClimbsToItsSuperAndThenTakesNoMore) {
    auto& battle = Make<LevelData>();
    // -1 means that the weapon is not held; the first add brings it to level 1, without
    // properties.
    EXPECT_EQ(battle.GetSkillLv(1), -1);
    EXPECT_EQ(battle.AddSkill(1, Property::None, Property::None), 1);
    for (int level = 2; level <= 5; ++level) {
        // Levels 1 to 4 are followed by a normal level, and only after level 5 is the super next.
        EXPECT_FALSE(battle.NextIsSuperSkill(1));
        EXPECT_EQ(battle.AddSkill(1, Property::BulletSize, Property::Attack), level);
    }
    EXPECT_TRUE(battle.NextIsSuperSkill(1));
    // Until a super is added, the weapon's own id is the answer.
    EXPECT_EQ(battle.GetSuperSkillId(1), 1);
    battle.AddSuperSkill(1, 2);
    // With the super in place the weapon is finished, and both ways of adding throw.
    EXPECT_THROW(battle.AddSkill(1, Property::Attack, Property::None), Error);
    EXPECT_THROW(battle.AddSuperSkill(1, 2), Error);

    // The list holds pairs of a level and the start of its two properties in the attribute list:
    // level 3 starts at 4, level 5 at 8. The odd number at the end is the id of the super.
    EXPECT_EQ(battle.AllSkills().Get(1), (Ints{1, 0, 2, 2, 3, 4, 4, 6, 5, 8, 2}));
    EXPECT_EQ(battle.GetSkillAttGetCnt(1, 10), 4);
    // A weapon with a super reports no level, although its five levels are still listed.
    EXPECT_EQ(battle.GetSkillLv(1), -1);
    EXPECT_EQ(battle.GetSuperSkillId(1), 2);
    // The default of -1 would show a missing entry, so 0 means that the damage count was opened
    // with the weapon.
    EXPECT_EQ(battle.HurtCountDic().Get(1, -1), 0);
    // None of the adds marks the record, so a battle's progress is not written on their account.
    EXPECT_FALSE(battle.IsDirty());
}

TEST_F(SavedRecords, ClearingABattleReportsItsKillsOnceAndKeepsTheStocks) {
    auto& battle = Make<LevelData>(R"({"exp":5,"gameTime":1.5,"allSkill":{"1":[1,0]},"expLevel":3,"killCount":12,)"
                                   R"("selectSkillCnt":1,"battleGetSkillCnt":2,"knockDownInvincibleCnt":3})");
    std::vector<std::string> seen;
    // The note is taken while the kills are being counted and shows the order within Clear: exp,
    // time and level are already reset, from 5, 1.5 and 3, but the weapon is still held.
    tasks.whileCounting = [&] {
        seen.push_back(fmt::format("{} {} {} {}", battle.Data().exp, battle.GameTime(), battle.Data().expLevel,
                                   battle.HasSkill(1)));
    };
    battle.Clear();
    // The first call has set the kills to 0, so the second finds none to report and the hook does
    // not run again.
    battle.Clear();
    tasks.whileCounting = nullptr;
    EXPECT_EQ(tasks.counted, (Tasks::Counts{{EChallenge::KillMonsters, 12}}));
    EXPECT_EQ(seen, std::vector<std::string>{"0 0 1 true"});
    EXPECT_TRUE(store.HasForce);
    // Only the three stocks remain, so the text equals that of a record loaded with nothing else.
    EXPECT_EQ(battle.GetJsonStr(),
              Make<LevelData>(R"({"selectSkillCnt":1,"battleGetSkillCnt":2,"knockDownInvincibleCnt":3})").GetJsonStr());
}

}  // namespace
}  // namespace horde::data_test
