#include "hotupdate/managers/ChapterManager.h"

#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/records/GameChallengeData.h"
#include "data/records/LevelData.h"
#include "engine/core/Numbers.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainSceneSwitchManager.h"

namespace horde {

void ChapterManager::Init() {
    chapters = &Saved<ChapterData>();
    profile = &Saved<PlayerData>();
}

/// The record holds the last chapter won.
int ChapterManager::ChapterId() const {
    const std::vector<LevelConfigData>& levels = AppContext::Config().AllLevel();
    const auto won = std::ranges::find(levels, Chapters().ChapterId(), &LevelConfigData::id);
    if (won == levels.end()) return GameConfig::MinLv;
    const auto next = std::ranges::find(won + 1, levels.end(), EEnterGameType::Common, &LevelConfigData::lvType);
    return next == levels.end() ? won->id : next->id;
}

EEnterGameType ChapterManager::BattleType() const {
    const EEnterGameType type = Chapters().BattleType();
    return type == EEnterGameType::None ? EEnterGameType::Common : type;
}

int ChapterManager::BattleLvId() const {
    const int level = Profile().LastPlayLevel();
    return level < 0 ? GameConfig::MinLv : level;
}

void ChapterManager::EnterGame(EEnterGameType enterType, int lvId, bool showSwitch) {
    if (lvId < 0) lvId = enterType == EEnterGameType::DailyGold ? GameConfig::DailyLv : SelectChapterId();
    if (!AppContext::Config().GetLevelCfgById(lvId)) Fail("no level {}", lvId);

    if (enterType != BattleType() || lvId != BattleLvId()) {
        AbandonBattle();
    } else if (!Saved<LevelData>().AllSkills().empty() && !SavedLevelFits(enterType, lvId)) {
        Debug::LogWarning("The saved battle is at experience level {}, which level {} does not reach; it is given up",
                          Saved<LevelData>().Data().expLevel, lvId);
        AbandonBattle();
    }
    Chapters().SetBattleType(enterType);
    if (enterType == EEnterGameType::Common) Chapters().SetSelectChapterId(lvId);
    Profile().SetLastPlayLevel(lvId);
    Profile().SetIsFirstPlay(false);
    Profile().SetPlayGameCnt(WrappingAdd(Profile().PlayGameCnt(), 1));
    Profile().Save(true);
    AppContext::Scene().LoadGame({}, showSwitch);
}

void ChapterManager::ChapterComplete(bool) {
    const int level = BattleLvId();
    if (BattleType() == EEnterGameType::Challenge) {
        auto& challenges = Saved<GameChallengeData>();
        if (!challenges.CheckMainChallengeIsComplete(level)) challenges.MainChallengeComplete(level);
    } else if (BattleType() == EEnterGameType::Common) {
        Chapters().SetBestRecord(level, ToInt(Saved<LevelData>().GameTime()));
        if (level == ChapterId() && level != Chapters().ChapterId()) Chapters().SetChapterId(level);
    }
    Chapters().Save(true);
}

bool ChapterManager::HasSavedBattle() const {
    return !Saved<LevelData>().AllSkills().empty() && SavedLevelFits(BattleType(), BattleLvId());
}

/// The curve is the level's, or in a challenge its challenge row's, as the battle chooses it.
bool ChapterManager::SavedLevelFits(EEnterGameType type, int lvId) const {
    const LevelManager::Setting setting = LevelManager::SettingOf(lvId, type == EEnterGameType::Challenge);
    if (!setting.level || (type == EEnterGameType::Challenge && !setting.challenge)) return false;
    const int saved = Saved<LevelData>().Data().expLevel;
    return saved >= 1 && saved <= std::ssize(LevelManager::ExpCurve(setting.curve));
}

void ChapterManager::AbandonBattle() {
    Saved<LevelData>().Clear();
    SetNowWave(0);
}

}  // namespace horde
