// The level manager's experience bar, weapon offers, and gold and kill counters.

#include <algorithm>

#include <fmt/ranges.h>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "battle/level/WindowPayloads.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/EquipEffects.h"
#include "data/records/LevelData.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

// Real seconds before a free offer.
constexpr float firstOfferDelay = 1;
constexpr float nextOfferDelay = 0.5f;

int Talent(EEvolutionAtt att) {
    return ToInt(AppContext::Player().GetTalentAtt(att, 1));
}

bool CanOfferNewWeapon(const LevelData& record) {
    const auto& weapons = AppContext::Config().Table<HeroSkillConfigDatabase>().GetAllDataList();
    return std::ranges::any_of(weapons, [&record](const HeroSkillConfigData& row) {
        return !row.isInitialWeapon && row.superSkill != row.skillID && !record.HasSkill(row.skillID) &&
               AppContext::Player().SkillHasUnlock(row.skillID);
    });
}

}  // namespace

int LevelManager::ExpLevel() const {
    return Info().expLevel;
}

bool LevelManager::IsMaxExpLevel() const {
    return ExpLevel() >= std::ssize(_expConfig);
}

int LevelManager::GetExpByLevel(int level) const {
    int sum = 0;
    for (const HeroBattleExpConfigData* row : _expConfig) {
        if (row->level <= level) sum = WrappingAdd(sum, row->exp);
    }
    return sum;
}

void LevelManager::EchoGameData() {
    KeepExpLevelOnCurve();
    const int level = ExpLevel();
    ExpNeed = _expConfig[level - 1]->exp;
    if (ExpNeed > 0) CurrentExp = WrappingSubtract(Info().exp, level > 1 ? GetExpByLevel(level - 1) : 0);
    Debug::LogError("启动数据{}=={}=={}=={}", level, Info().exp, CurrentExp, ExpNeed);
}

/// A pack may have changed the curve under a saved battle, or a hand the record. The battle goes on at the nearest
/// level of the curve, with at least the experience that reaches that level, and says so once.
void LevelManager::KeepExpLevelOnCurve() {
    const int top = static_cast<int>(_expConfig.size());
    if (top < 1) Fail("level {} has no experience curve", Level);
    LevelInfo& info = Info();
    const int saved = info.expLevel;
    const int savedExp = info.exp;
    info.expLevel = std::clamp(saved, 1, top);
    info.exp = std::max(savedExp, GetExpByLevel(info.expLevel - 1));
    if (info.expLevel == saved && info.exp == savedExp) return;

    Record().Save(false);
    Debug::LogWarning(
        "The saved battle is at experience level {} with {} experience, off the curve of level {}; "
        "it goes on at level {} with {}",
        saved, savedExp, Level, info.expLevel, info.exp);
}

void LevelManager::CollectExp(int exp) {
    if (HasResult()) return;
    Record().AddExp(exp);
    CurrentExp = WrappingAdd(CurrentExp, exp);
    if (CurrentExp >= ExpNeed) GameContext::Entity().Hero().PlayLvUp();
}

float LevelManager::expRatio() const {
    return ExpNeed < 1 ? 1 : std::min(static_cast<float>(CurrentExp) / static_cast<float>(ExpNeed), 1.0f);
}

void LevelManager::LevelUp() {
    Player& hero = GameContext::Entity().Hero();
    CurrentExp = WrappingSubtract(CurrentExp, ExpNeed);
    if (IsMaxExpLevel()) {
        ExpNeed = -1;
    } else {
        hero.AddHp(EAddHpType::LvUp, 0);
        ExpNeed = _expConfig.at(ExpLevel())->exp;
        ++Info().expLevel;
        AppContext::Event().Dispatch(GameEvent::OnOccasion, Occasion::LevelUp);
    }
    Debug::LogWarning("保存升级{}=={}=={}=={}", ExpLevel(), CurrentExp, ExpNeed, Info().exp);
    hero.OnSkillSelect();
}

void LevelManager::OnSelectSkill() {
    Debug::Log("选择了技能");
    GameContext::Resume();
}

int LevelManager::SuperCnt() const {
    const auto isSuper = [this](const auto& weapon) { return Record().IsSuper(weapon.first); };
    return static_cast<int>(std::ranges::count_if(Info().allSkill, isSuper));
}

bool LevelManager::CheckCanSelectSkill() const {
    const auto held = std::ssize(Info().allSkill);
    return SuperCnt() < held || (held < GameConfig::MaxSkillCnt && CanOfferNewWeapon(Record()));
}

bool LevelManager::CanSelectSkill() {
    if (Info().selectSkillCnt <= 0) return false;
    --Info().selectSkillCnt;
    return true;
}

void LevelManager::AddSelectSkillCnt(int cnt) {
    Info().selectSkillCnt += cnt;
}

void LevelManager::InitSkill() {
    LevelInfo& info = Info();
    const bool resumed = !info.allSkill.empty();
    DropLostWeapons();
    if (!info.allSkill.empty()) return;
    Record().AddSkill(Player::StartingWeaponId(), Property::None, Property::None);
    if (resumed) return;  // it lost every weapon it had, and starts again from the first with what else it holds
    info.selectSkillCnt = GameConfig::FreeSelectSkill + Talent(EEvolutionAtt::SelectSkill);
    info.battleGetSkillCnt = Talent(EEvolutionAtt::GetSkill) + (IsChallenge() ? GameConfig::MainChallengeSkillCnt : 0);
    info.knockDownInvincibleCnt = Talent(EEvolutionAtt::Invincible) > 0 ? 1 : 0;
}

/// A saved battle may hold a weapon that a content update has since taken out of the tables: the weapon's row, or
/// that of the super which replaced it, is gone. The battle goes on with the rest, and says once what it dropped.
void LevelManager::DropLostWeapons() {
    const EntityManager& entities = GameContext::Entity();
    std::vector<int> lost;
    for (const auto& [base, levels] : Info().allSkill) {
        // A super that replaced its base weapon needs both rows; any other weapon is its own.
        if (!entities.GetSkillCfgById(base) || !entities.GetSkillCfgById(Record().GetSuperSkillId(base))) {
            lost.push_back(base);
        }
    }
    if (lost.empty()) return;
    for (const int base : lost) Record().RemoveSkill(base);
    Record().Save(false);
    Debug::LogWarning("The saved battle goes on without weapon {}, which the tables no longer hold",
                      fmt::join(lost, ", "));
}

void LevelManager::BattleGetSkill() {
    if (Info().battleGetSkillCnt <= 0) return;
    const float delay = firstChallangeSelect ? firstOfferDelay : nextOfferDelay;
    firstChallangeSelect = false;
    skillRoutine = AppContext::Routine().Once(delay, [this] { OfferFreeSkill(); });
}

void LevelManager::OfferFreeSkill() {
    skillRoutine = -1;
    --Info().battleGetSkillCnt;
    GameContext::Pause(true);
    Debug::Log("弹出选技能");
    const auto offerNext = [this, sameBattle = battle.Token()] {
        if (sameBattle.Alive()) BattleGetSkill();
    };
    AppContext::UI().Popup(UIConfig::UISelectSkill, UISelectSkillData{offerNext});
}

void LevelManager::CollectGold(int gold) {
    if (!HasResult()) CurrentGold = WrappingAdd(CurrentGold, gold);
}

void LevelManager::KillEnemy(bool elite) {
    if (HasResult()) return;
    ++Info().killCount;
    if (elite) ++Info().killEliteCount;
}

int LevelManager::KillCount() const {
    return Info().killCount;
}

void LevelManager::SetKillCount(int value) {
    Info().killCount = value;
}

int LevelManager::KillEliteCount() const {
    return Info().killEliteCount;
}

void LevelManager::SetKillEliteCount(int value) {
    Info().killEliteCount = value;
}

}  // namespace horde
