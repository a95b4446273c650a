/// Which battle is fought and how far the player has come. All of it lies in the saved records, so that a battle that
/// was cut short can be taken up again.
#pragma once

#include <string>
#include <vector>

#include "data/records/ChapterData.h"
#include "data/records/PlayerData.h"
#include "framework/managers/MainChapterManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {

struct LevelConfigData;

class ChapterManager final : public Passive<MainChapterManager> {
public:
    void Init() override;
    /// Sets aside a saved battle that the tables no longer let it take up.
    void Enter() override;

    /// The first chapter not yet won, or else the last. The chapters are the common levels, in their table's order.
    int ChapterId() const override;
    int SelectChapterId() const override { return Chapters().SelectChapterId(); }
    int NowWave() const override { return Chapters().NowWave(); }
    void SetNowWave(int value) override { Chapters().SetNowWave(value); }
    /// These two name the running battle, or else the last one.
    EEnterGameType BattleType() const override;
    int BattleLvId() const override;

    /// Takes up the saved battle when it is of this kind and level, and clears it otherwise. Without a level, a
    /// daily-gold battle is fought on the daily level and any other on the selected chapter.
    void EnterGame(EEnterGameType enterType, int lvId, bool showSwitch) override;
    void ChapterComplete(bool isGM) override;

    /// The levels that the home window lists under the tab of `kind`, in their table's order.
    static std::vector<const LevelConfigData*> LevelsOf(EEnterGameType kind);
    /// Whether a battle of `kind` can be fought on `level`: the home window lists it under that tab, or it is a new
    /// player's first battle, a common one on the chapter that a fresh record selects, whatever the level's own kind.
    static bool IsFought(EEnterGameType kind, const LevelConfigData& level);

    bool HasSavedBattle() const;
    void ResumeBattle(bool showSwitch) { EnterGame(BattleType(), BattleLvId(), showSwitch); }
    /// Gives the saved or running battle up, so that the next one starts from the beginning.
    void AbandonBattle();

private:
    /// Empty when a battle of that kind on that level can be taken up. A new pack may have taken out its rows.
    std::string WhyNotResumable(EEnterGameType type, int lvId) const;
    /// Gives up such a saved battle, but not before the save that holds it has been set aside.
    void SetAsideUnresumableBattle();

    ChapterData& Chapters() const { return Require(chapters, "chapter record"); }
    PlayerData& Profile() const { return Require(profile, "player record"); }

    ChapterData* chapters = nullptr;
    PlayerData* profile = nullptr;
};

}  // namespace horde
