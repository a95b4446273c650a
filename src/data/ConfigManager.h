/// The one way to the design tables and the bullet curtains. The application context owns it; Init loads everything,
/// and rows and curtains then keep their addresses for the rest of the run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/AutoGenerate/EconomyRows.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/AutoGenerate/ProgressRows.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/DatabaseManager.h"
#include "data/skills/Barrage.h"
#include "framework/ITick.h"

namespace horde {

class EvolutionConfigDatabase;
class ParamMap;
struct SkillData;

class ConfigManager final : public ITick {
public:
    void Init() override;
    /// What Init reads, given instead: the build makes the game's objects over the tables and curtains it checks.
    void Use(DatabaseManager tables, std::map<int, Barrage> curtains);
    void Enter() override {}
    void Tick() override {}
    void Reload() {}
    void Exit() {}
    void Clear() {}

    /// Null before Init. The table classes are in AutoGenerate/Databases.h.
    template <class T>
    T* GetDatabase() const {
        return databaseManager ? databaseManager->GetDatabase<T>() : nullptr;
    }

    /// As GetDatabase, for a table that must be there.
    template <class T>
    const T& Table() const {
        return Require(GetDatabase<T>(), T::DATA_PATH);
    }

    const EvolutionConfigDatabase& evolutioCfgBase() const;

    // Rows by id; null when there is none.
    const LevelConfigData* GetLevelConfig(int level) const;
    const LevelConfigData* GetLevelCfgById(int id) const;
    const LevelProcessConfigData* GetLevelProcess(int id) const;
    const LvConfigData* GetLvCfgById(int id) const;
    const ItemConfigData* GetItemCfgById(int id) const;
    const MonsterConfigData* GetMonsterCfgById(int id) const;
    const HeroSkillConfigData* GetSkillCfgById(int id) const;
    const TreasureBoxConfigData* GetTreasureBoxCfgById(int id) const;
    const TreasurePotConfigData* GetTreasurePotCfgById(int id) const;
    const GiftConfigData* GetGiftCfgById(int id) const;
    const DailyShopConfigData* GetDailyShopCfgById(int id) const;
    const MoneyConfigData* GetMoneyCfgById(int id) const;
    const SevenAcConfigData* GetSevenAcCfgById(int id) const;
    const SevenConfigData* GetSevenCfgById(int id) const;
    const HeroSkillAnimationData* GetSkillAnimationCfgById(int id) const;
    const EquipBulletData* GetEquipBullet(int id) const;
    const MonthCardConfigData* GetMonthCardCfgById(int id) const;
    const FundRewConfigData* GetFundRewCfgById(int id) const;
    const FundPayConfigData* GetFundPayCfgById(int id) const;
    const LevelChallengeData* GetLvChallengeCfgById(int id) const;
    const DailyChallengeData* GetDailyChallengeCfgById(int id) const;
    const SignConfigData* GetSignCfgById(int id) const;
    const SignBoxConfigData* GetSignBoxCfgById(int id) const;
    const OpensystemConfigData* GetOpenSysCfgById(int id) const;
    const SoundConfigData* GetSoundCfgById(ESoundConfig id) const;

    // Whole tables, in file order.
    const std::vector<LevelConfigData>& AllLevel() const;
    const std::vector<LevelProcessConfigData>& AllProcess() const;
    const std::vector<LevelGroupConfigData>& AllGroup() const;
    const std::vector<LevelChallengeData>& AllChallenge() const;
    const std::vector<LevelChallengeData>& LvChallengeCfgs() const;
    const std::vector<LvConfigData>& GetLvCfgs() const;
    const std::vector<LevelConfigData>& GetLevelCfgs() const;
    const std::vector<ItemConfigData>& GetItemCfgs() const;
    const std::vector<MonsterConfigData>& GetMonsterCfgs() const;
    const std::vector<HeadConfigData>& GetHeadCfgs() const;
    const std::vector<TreasureBoxConfigData>& GetTreasureBoxCfgs() const;
    const std::vector<TreasurePotConfigData>& GetTreasurePotCfgs() const;
    const std::vector<GiftConfigData>& GetGiftCfgs() const;
    const std::vector<DailyShopConfigData>& GetDailyShopCfgs() const;
    const std::vector<MoneyConfigData>& GetMoneyCfgs() const;
    const std::vector<SevenAcConfigData>& SevenAcCfgs() const;
    const std::vector<SevenConfigData>& SevenCfgs() const;
    const std::vector<MonthCardConfigData>& MonthCardCfgs() const;
    const std::vector<FundRewConfigData>& FundRewCfgs() const;
    const std::vector<FundPayConfigData>& FundPayCfgs() const;
    const std::vector<OpensystemConfigData>& GetOpenSysCfgs() const;
    const std::vector<TutorialConfigData>& GetTutorialCfgs() const;

    /// An unknown id is an error.
    const Barrage& GetBarrage(int id) const;
    /// Null for an unknown id.
    const Barrage* FindBarrage(int id) const;

    /// Appends four different weapons that the hero could be offered, or as many as there are. `isSuper` plays no part.
    void RandomFour(int except, bool isSuper, std::vector<const HeroSkillConfigData*>& result) const;

    /// The assets that a monster's entrance and skills need, with repeats, but not the monster's own. The next call
    /// empties the list. The list is only a hint for loading, so a flawed skill must not cost the battle: a missing
    /// parameter reads as it will in battle, and an unknown monster or curtain is logged and adds nothing.
    const std::vector<std::string>& GetMonsterNeedPrefabs(int monsterId);
    /// Appends the assets that one bullet curtain needs.
    void SetBarragePrefabs(const ParamMap& skillParam, std::vector<std::string>& names) const;

private:
    void AddSkillPrefabs(const SkillData& skill);

    std::optional<DatabaseManager> databaseManager;
    std::map<int, Barrage> barrages;
    std::vector<std::string> prefabs;
};

}  // namespace horde
