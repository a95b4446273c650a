/*
 * Fills the chapter record's starting values and applies its larger changes: moving to a chapter,
 * keeping the best times and closing a chapter's rewards.
 */
#include "data/records/ChapterData.h"

#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainChallengeManager.h"
#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainEventManager.h"

namespace horde {

void ChapterData::OnInitData() {
    ChapterInfo& info = Data();
    info.chapterId = -1;
    info.selectChapterId = GameConfig::MinLv;
    info.bestRecordDic.emplace();
    info.chapterRewardList.emplace();
    info.curChapterGetStateList.emplace();
    info.BattleType = EEnterGameType::None;
}

void ChapterData::OnLoadData() {
    MadeIfNull(Data().bestRecordDic);
}

void ChapterData::SetChapterId(int value) {
    Edit().chapterId = value;
    // Id and wave are both written before the event goes out, so a listener that reads this record
    // finds the new chapter at wave 0.
    SetNowWave(0);
    AppContext::Event().Dispatch(GameEvent::PassRewardBtn);
    AppContext::Challenge().AddTaskCnt(EChallenge::Pass, 1);
    Save(false);
}

void ChapterData::SetBestRecord(int levelId, int time) {
    OrderedMap<int, int>& records = MadeIfNull(Edit().bestRecordDic);
    // A level without a record falls back to time itself, so the first one is stored as it is;
    // later, 60 against a stored 90 keeps 90.
    records.Set(levelId, std::max(time, records.Get(levelId, time)));
}

void ChapterData::GetAllChapterReward(int chapterId) {
    MadeIfNull(Edit().chapterRewardList).push_back(chapterId);
    // Replaces the current chapter's list with an empty one, so GetChapterRewardNum starts again
    // from 0.
    Edit().curChapterGetStateList.emplace();
}

}  // namespace horde
