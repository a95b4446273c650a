/*
 * Decides which level a battle is fought on and records what winning it changes. Init fetches the
 * chapter and player records, which the other methods need. EnterGame compares the request with
 * the stored battle, keeps or clears that battle, writes the new choice and loads the battle
 * scene. ChapterComplete later reads the same kind and level back to know what was won.
 */
#include "hotupdate/managers/ChapterManager.h"

#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/records/GameChallengeData.h"
#include "data/records/LevelData.h"
#include "engine/core/Numbers.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/DataManager.h"

namespace horde {

void ChapterManager::Init() {
    chapters = &Saved<ChapterData>();
    profile = &Saved<PlayerData>();
}

void ChapterManager::Enter() {
    SetAsideUnresumableBattle();
}

/// The record holds the last chapter won.
int ChapterManager::ChapterId() const {
    const std::vector<LevelConfigData>& levels = AppContext::Config().AllLevel();
    const auto won = std::ranges::find(levels, Chapters().ChapterId(), &LevelConfigData::id);
    // A recorded id that matches no row, such as one whose row was taken out, falls back to the
    // starting level.
    if (won == levels.end()) return GameConfig::MinLv;
    // The search begins behind the won row and passes over other kinds. With rows 1 common, 2
    // challenge and 3 common, a win on 1 gives 3, and a win on 3 finds no successor and stays at
    // 3.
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

    // This has to come before the setters below, because BattleType and BattleLvId read the very
    // fields that those overwrite. Afterwards the request would look like the stored battle, and
    // an old one would be taken up in its place.
    if (enterType != BattleType() || lvId != BattleLvId()) {
        AbandonBattle();
    } else {
        SetAsideUnresumableBattle();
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
        // Progress moves when the level won is the current chapter, so replaying an earlier one
        // leaves it as it is. Once the last chapter is won, ChapterId returns that same id, and
        // the second test keeps it from being written again.
        if (level == ChapterId() && level != Chapters().ChapterId()) Chapters().SetChapterId(level);
    }
    Chapters().Save(true);
}

namespace {

bool IsListed(EEnterGameType kind, const LevelConfigData& level) {
    return level.lvType == kind;
}

}  // namespace

std::vector<const LevelConfigData*> ChapterManager::LevelsOf(EEnterGameType kind) {
    std::vector<const LevelConfigData*> listed;
    for (const LevelConfigData& level : AppContext::Config().AllLevel()) {
        if (IsListed(kind, level)) listed.push_back(&level);
    }
    return listed;
}

bool ChapterManager::IsFought(EEnterGameType kind, const LevelConfigData& level) {
    return IsListed(kind, level) || (kind == EEnterGameType::Common && level.id == GameConfig::MinLv);
}

bool ChapterManager::HasSavedBattle() const {
    return !Saved<LevelData>().AllSkills().empty() && WhyNotResumable(BattleType(), BattleLvId()).empty();
}

/// The curve is the level's, or in a challenge its challenge row's, as the battle chooses it.
std::string ChapterManager::WhyNotResumable(EEnterGameType type, int lvId) const {
    const LevelManager::Setting setting = LevelManager::SettingOf(lvId, type == EEnterGameType::Challenge);
    if (!setting.level) return fmt::format("level {} has no LevelConfig row", lvId);
    if (type == EEnterGameType::Challenge && !setting.challenge) {
        return fmt::format("level {} has no LevelChallenge row", lvId);
    }
    if (LevelManager::ExpCurve(setting.curve).empty()) {
        return fmt::format("level {} has no experience curve {}", lvId, setting.curve);
    }
    return {};
}

void ChapterManager::SetAsideUnresumableBattle() {
    if (Saved<LevelData>().AllSkills().empty()) return;
    const std::string why = WhyNotResumable(BattleType(), BattleLvId());
    if (why.empty()) return;
    // The copy is taken from the file on disk, so it has to be made before the records are cleared
    // and a later flush replaces that file.
    Module::Data().SetSaveAside(fmt::format("holds a battle that cannot be resumed ({})", why));
    AbandonBattle();
}

void ChapterManager::AbandonBattle() {
    Saved<LevelData>().Clear();
    // The wave is kept in the chapter record, apart from the level record cleared above, so it
    // needs a reset of its own.
    SetNowWave(0);
}

}  // namespace horde
