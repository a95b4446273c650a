/// The player's progress through the chapters, and which battle is being fought.
#pragma once

#include <vector>

#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

struct ChapterConfigData;
struct ItemPropData;

/// The kinds of battle.
enum class EEnterGameType : int { None = -1, Common, Challenge, DailyGold };

class MainChapterManager : public ITick {
public:
    /// Records the level as won.
    virtual void ChapterComplete(bool isGM) = 0;
    /// The chapter that the player has reached.
    virtual int ChapterId() const = 0;
    /// The chapter or daily challenge that was chosen for the running battle.
    virtual int SelectChapterId() const = 0;
    virtual void SetNowWave(int value) = 0;
    virtual EEnterGameType BattleType() const = 0;
    /// The key of the running battle's level row.
    virtual int BattleLvId() const = 0;
    /// `lvId` -1 leaves the choice of level to the manager.
    virtual void EnterGame(EEnterGameType enterType, int lvId, bool showSwitch) = 0;

    // For the module's own use.
    virtual void GMChangeLv(int /*lv*/) { NotImplemented(); }
    virtual void GMAddLvPro() { NotImplemented(); }
    virtual int GetMaxChapter() { NotImplemented(); }
    virtual bool ShowUnlockNewChapter() { NotImplemented(); }
    virtual int UnLockNewChapterId() const { NotImplemented(); }
    virtual std::vector<ItemPropData> GetChapterResultReward(bool /*isWin*/) { NotImplemented(); }
    virtual std::vector<const ChapterConfigData*> GetChapterCfgs() { NotImplemented(); }
    virtual const ChapterConfigData* GetChapterCfg(int /*chapterId*/) { NotImplemented(); }
    virtual int CompleteChapterNum() const { NotImplemented(); }
    virtual int GetChapterRewardNum() const { NotImplemented(); }
    virtual void GetChapterReward(int /*index*/) { NotImplemented(); }
    virtual void GetAllChapterReward(int /*chapterId*/) { NotImplemented(); }
    virtual bool HasGetWaveReward(int /*index*/) { NotImplemented(); }
    virtual int NowWave() const { NotImplemented(); }
    virtual int MainPassCnt() const { NotImplemented(); }
    virtual void TestUnlockLv() { NotImplemented(); }
    virtual void SetBattleType(EEnterGameType /*value*/) { NotImplemented(); }
    virtual void SetBattleLvId(int /*value*/) { NotImplemented(); }
};

}  // namespace horde
