// The facade's getters: each names a table.
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"

namespace horde {

// Hands out the table itself, not a row. The header only forward-declares the class, so a caller
// that uses its members must include AutoGenerate/Databases.h.
const EvolutionConfigDatabase& ConfigManager::evolutioCfgBase() const {
    return Table<EvolutionConfigDatabase>();
}

// Uses `level` as the row's key, so it finds the same row as GetLevelCfgById does for that number.
// An absent table goes to Require inside Table, while an absent key is left to the caller.
const LevelConfigData* ConfigManager::GetLevelConfig(int level) const {
    return Table<LevelConfigDatabase>().GetDataByKey(level);
}

// Same lookup as GetLevelConfig; a change to one has to be made in the other to keep them in
// agreement.
const LevelConfigData* ConfigManager::GetLevelCfgById(int id) const {
    return Table<LevelConfigDatabase>().GetDataByKey(id);
}

const LevelProcessConfigData* ConfigManager::GetLevelProcess(int id) const {
    return Table<LevelProcessConfigDatabase>().GetDataByKey(id);
}

// Reads a different table from GetLevelCfgById, so the ids of the two are not interchangeable.
const LvConfigData* ConfigManager::GetLvCfgById(int id) const {
    return Table<LvConfigDatabase>().GetDataByKey(id);
}

// Util::AddGoodsItem picks the way of granting by this row's type, and treats null as an error.
const ItemConfigData* ConfigManager::GetItemCfgById(int id) const {
    return Table<ItemConfigDatabase>().GetDataByKey(id);
}

// MonsterOrLog relies on the null for an unknown id, which it turns into a log line.
const MonsterConfigData* ConfigManager::GetMonsterCfgById(int id) const {
    return Table<MonsterConfigDatabase>().GetDataByKey(id);
}

// Reads the table that RandomFour draws from but without its conditions, so a weapon that is still
// locked is found too.
const HeroSkillConfigData* ConfigManager::GetSkillCfgById(int id) const {
    return Table<HeroSkillConfigDatabase>().GetDataByKey(id);
}

const TreasureBoxConfigData* ConfigManager::GetTreasureBoxCfgById(int id) const {
    return Table<TreasureBoxConfigDatabase>().GetDataByKey(id);
}

const TreasurePotConfigData* ConfigManager::GetTreasurePotCfgById(int id) const {
    return Table<TreasurePotConfigDatabase>().GetDataByKey(id);
}

const GiftConfigData* ConfigManager::GetGiftCfgById(int id) const {
    return Table<GiftConfigDatabase>().GetDataByKey(id);
}

const DailyShopConfigData* ConfigManager::GetDailyShopCfgById(int id) const {
    return Table<DailyShopConfigDatabase>().GetDataByKey(id);
}

const MoneyConfigData* ConfigManager::GetMoneyCfgById(int id) const {
    return Table<MoneyConfigDatabase>().GetDataByKey(id);
}

// Not the table behind GetSevenCfgById: each of the two has its own row type and keys.
const SevenAcConfigData* ConfigManager::GetSevenAcCfgById(int id) const {
    return Table<SevenAcConfigDatabase>().GetDataByKey(id);
}

const SevenConfigData* ConfigManager::GetSevenCfgById(int id) const {
    return Table<SevenConfigDatabase>().GetDataByKey(id);
}

// A table apart from HeroSkillConfigDatabase, so finding a skill's row there does not prove that
// there is one here.
const HeroSkillAnimationData* ConfigManager::GetSkillAnimationCfgById(int id) const {
    return Table<HeroSkillAnimationDatabase>().GetDataByKey(id);
}

const EquipBulletData* ConfigManager::GetEquipBullet(int id) const {
    return Table<EquipBulletDatabase>().GetDataByKey(id);
}

const MonthCardConfigData* ConfigManager::GetMonthCardCfgById(int id) const {
    return Table<MonthCardConfigDatabase>().GetDataByKey(id);
}

// Fund rewards and fund payments are separate tables; GetFundPayCfgById reads the other.
const FundRewConfigData* ConfigManager::GetFundRewCfgById(int id) const {
    return Table<FundRewConfigDatabase>().GetDataByKey(id);
}

const FundPayConfigData* ConfigManager::GetFundPayCfgById(int id) const {
    return Table<FundPayConfigDatabase>().GetDataByKey(id);
}

// Looks in the table that AllChallenge and LvChallengeCfgs list. Daily challenges have their own.
const LevelChallengeData* ConfigManager::GetLvChallengeCfgById(int id) const {
    return Table<LevelChallengeDatabase>().GetDataByKey(id);
}

// No getter lists this table whole; code that needs all its rows can go through
// Table<DailyChallengeDatabase>().
const DailyChallengeData* ConfigManager::GetDailyChallengeCfgById(int id) const {
    return Table<DailyChallengeDatabase>().GetDataByKey(id);
}

const SignConfigData* ConfigManager::GetSignCfgById(int id) const {
    return Table<SignConfigDatabase>().GetDataByKey(id);
}

const SignBoxConfigData* ConfigManager::GetSignBoxCfgById(int id) const {
    return Table<SignBoxConfigDatabase>().GetDataByKey(id);
}

const OpensystemConfigData* ConfigManager::GetOpenSysCfgById(int id) const {
    return Table<OpensystemConfigDatabase>().GetDataByKey(id);
}

// The table is keyed by plain numbers, so the enumerator is converted first. One without a row of
// that number gives null.
const SoundConfigData* ConfigManager::GetSoundCfgById(ESoundConfig id) const {
    return Table<SoundConfigDatabase>().GetDataByKey(EnumValue(id));
}

// Refers to the table's own list. Bind it to a const reference, since a plain `auto` copies every
// row, and do not keep it across a reload of the table. The same goes for the list getters below.
const std::vector<LevelConfigData>& ConfigManager::AllLevel() const {
    return Table<LevelConfigDatabase>().GetAllDataList();
}

const std::vector<LevelProcessConfigData>& ConfigManager::AllProcess() const {
    return Table<LevelProcessConfigDatabase>().GetAllDataList();
}

// Groups have no getter by id in this class, only this list.
const std::vector<LevelGroupConfigData>& ConfigManager::AllGroup() const {
    return Table<LevelGroupConfigDatabase>().GetAllDataList();
}

// Same list as LvChallengeCfgs.
const std::vector<LevelChallengeData>& ConfigManager::AllChallenge() const {
    return Table<LevelChallengeDatabase>().GetAllDataList();
}

const std::vector<LevelChallengeData>& ConfigManager::LvChallengeCfgs() const {
    return Table<LevelChallengeDatabase>().GetAllDataList();
}

// Lists the rows of GetLvCfgById, not the levels, which are in AllLevel and GetLevelCfgs.
const std::vector<LvConfigData>& ConfigManager::GetLvCfgs() const {
    return Table<LvConfigDatabase>().GetAllDataList();
}

// Same list as AllLevel, under a second name.
const std::vector<LevelConfigData>& ConfigManager::GetLevelCfgs() const {
    return Table<LevelConfigDatabase>().GetAllDataList();
}

const std::vector<ItemConfigData>& ConfigManager::GetItemCfgs() const {
    return Table<ItemConfigDatabase>().GetAllDataList();
}

const std::vector<MonsterConfigData>& ConfigManager::GetMonsterCfgs() const {
    return Table<MonsterConfigDatabase>().GetAllDataList();
}

// A caller that wants one head has to search this list, as there is no getter by id.
const std::vector<HeadConfigData>& ConfigManager::GetHeadCfgs() const {
    return Table<HeadConfigDatabase>().GetAllDataList();
}

const std::vector<TreasureBoxConfigData>& ConfigManager::GetTreasureBoxCfgs() const {
    return Table<TreasureBoxConfigDatabase>().GetAllDataList();
}

const std::vector<TreasurePotConfigData>& ConfigManager::GetTreasurePotCfgs() const {
    return Table<TreasurePotConfigDatabase>().GetAllDataList();
}

const std::vector<GiftConfigData>& ConfigManager::GetGiftCfgs() const {
    return Table<GiftConfigDatabase>().GetAllDataList();
}

const std::vector<DailyShopConfigData>& ConfigManager::GetDailyShopCfgs() const {
    return Table<DailyShopConfigDatabase>().GetAllDataList();
}

const std::vector<MoneyConfigData>& ConfigManager::GetMoneyCfgs() const {
    return Table<MoneyConfigDatabase>().GetAllDataList();
}

// Lists the rows of GetSevenAcCfgById; SevenCfgs lists those of GetSevenCfgById.
const std::vector<SevenAcConfigData>& ConfigManager::SevenAcCfgs() const {
    return Table<SevenAcConfigDatabase>().GetAllDataList();
}

const std::vector<SevenConfigData>& ConfigManager::SevenCfgs() const {
    return Table<SevenConfigDatabase>().GetAllDataList();
}

const std::vector<MonthCardConfigData>& ConfigManager::MonthCardCfgs() const {
    return Table<MonthCardConfigDatabase>().GetAllDataList();
}

const std::vector<FundRewConfigData>& ConfigManager::FundRewCfgs() const {
    return Table<FundRewConfigDatabase>().GetAllDataList();
}

const std::vector<FundPayConfigData>& ConfigManager::FundPayCfgs() const {
    return Table<FundPayConfigDatabase>().GetAllDataList();
}

const std::vector<OpensystemConfigData>& ConfigManager::GetOpenSysCfgs() const {
    return Table<OpensystemConfigDatabase>().GetAllDataList();
}

// Tutorial rows are reached through this list alone, with no getter by id beside it.
const std::vector<TutorialConfigData>& ConfigManager::GetTutorialCfgs() const {
    return Table<TutorialConfigDatabase>().GetAllDataList();
}

}  // namespace horde
