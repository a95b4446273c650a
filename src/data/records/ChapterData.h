/// The saved record of the chapters: the one reached, best times and rewards taken.
#pragma once

#include "data/records/IData.h"
#include "data/records/SavedLists.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace horde {

enum class EEnterGameType;

struct ChapterInfo {
    int chapterId = 0;
    int selectChapterId = 0;
    int nowWave = 0;
    std::optional<OrderedMap<int, int>> bestRecordDic;  // time by level id
    NullableList<int> chapterRewardList;                // chapters whose whole reward was taken
    NullableList<int> curChapterGetStateList;           // rewards taken in the current chapter
    int unLockNewChapterId = -1;
    int unLockNewChapterGift = -1;
    EEnterGameType BattleType{};

    HORDE_FIELDS(chapterId, selectChapterId, nowWave, bestRecordDic, chapterRewardList, curChapterGetStateList,
                 unLockNewChapterId, unLockNewChapterGift, BattleType)
};

class ChapterData final : public IData<ChapterInfo> {
public:
    int SelectChapterId() const { return Data().selectChapterId; }
    void SetSelectChapterId(int value) { Edit().selectChapterId = value; }
    int NowWave() const { return Data().nowWave; }
    void SetNowWave(int value) { Edit().nowWave = value; }
    OrderedMap<int, int>& BestRecordDic() { return MadeIfNull(Data().bestRecordDic); }
    void SetBestRecordDic(OrderedMap<int, int> value) { Edit().bestRecordDic = std::move(value); }
    int UnLockNewChapterId() const { return Data().unLockNewChapterId; }
    void SetUnLockNewChapterId(int value) { Edit().unLockNewChapterId = value; }
    int UnLockNewChapterGift() const { return Data().unLockNewChapterGift; }
    void SetUnLockNewChapterGift(int value) { Edit().unLockNewChapterGift = value; }
    EEnterGameType BattleType() const { return Data().BattleType; }
    void SetBattleType(EEnterGameType value) { Edit().BattleType = value; }

    int ChapterId() const { return Data().chapterId; }
    /// Every write, even of the same id, resets the wave and counts one Pass task.
    void SetChapterId(int value);
    /// The longer time is the better one.
    void SetBestRecord(int levelId, int time);

    int CompleteChapterNum() const { return CountOf(Data().chapterRewardList); }
    bool HasGetChapterReward(int chapterId) const { return Holds(Data().chapterRewardList, chapterId); }
    int GetChapterRewardNum() const { return CountOf(Data().curChapterGetStateList); }
    bool HasGetWaveReward(int index) const { return Holds(Data().curChapterGetStateList, index); }
    /// These two mark rewards as taken.
    void GetChapterReward(int index) { MadeIfNull(Edit().curChapterGetStateList).push_back(index); }
    void GetAllChapterReward(int chapterId);

private:
    void OnInitData() override;
    void OnLoadData() override;
};

}  // namespace horde
