/// The design tables. Each line of the list makes one class: TABLE(1, BulletConfig) is BulletConfigDatabase, which
/// reads the pack entry "BulletConfig.txt" into rows of BulletConfigData.
#pragma once

#include "data/AutoGenerate/EconomyRows.h"
#include "data/AutoGenerate/LevelRows.h"
#include "data/AutoGenerate/ProgressRows.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/BaseConfig.h"

/// A type id is the table's place in the order of the names.
#define HORDE_TABLES(TABLE)         \
    TABLE(1, BulletConfig)          \
    TABLE(2, ChapterConfig)         \
    TABLE(3, DailyChallenge)        \
    TABLE(4, DailyShopConfig)       \
    TABLE(5, EquipBullet)           \
    TABLE(6, EquipConfig)           \
    TABLE(7, EquipLvConfig)         \
    TABLE(8, EquipSkillConfig)      \
    TABLE(9, EvolutionConfig)       \
    TABLE(10, FundPayConfig)        \
    TABLE(11, FundRewConfig)        \
    TABLE(12, GiftConfig)           \
    TABLE(13, HeadConfig)           \
    TABLE(14, HeroBattleExpConfig)  \
    TABLE(15, HeroSkillAnimation)   \
    TABLE(16, HeroSkillConfig)      \
    TABLE(17, HeroSkillLevelConfig) \
    TABLE(18, InitConfig)           \
    TABLE(19, ItemConfig)           \
    TABLE(20, LevelChallenge)       \
    TABLE(21, LevelConfig)          \
    TABLE(22, LevelGroupConfig)     \
    TABLE(23, LevelProcessConfig)   \
    TABLE(24, LvConfig)             \
    TABLE(25, MoneyConfig)          \
    TABLE(26, MonsterConfig)        \
    TABLE(27, MonsterSkillConfig)   \
    TABLE(28, MonthCardConfig)      \
    TABLE(29, OpensystemConfig)     \
    TABLE(30, ParameterDescConfig)  \
    TABLE(31, QualitySkillConfig)   \
    TABLE(32, SevenAcConfig)        \
    TABLE(33, SevenConfig)          \
    TABLE(34, SignBoxConfig)        \
    TABLE(35, SignConfig)           \
    TABLE(36, SoundConfig)          \
    TABLE(37, TalentBaseConfig)     \
    TABLE(38, TreasureBoxConfig)    \
    TABLE(39, TreasurePotConfig)    \
    TABLE(40, TutorialConfig)       \
    TABLE(41, UIConfig)

namespace horde {

// Turns one line of HORDE_TABLES into a final class over BaseConfig. The single Name does three
// jobs: pasted with Database it names the class, pasted with Data it picks the row struct, and
// quoted it becomes DATA_PATH. A table therefore needs a struct of exactly that name in one of the
// row headers included above, or the expansion does not compile. TypeID and DataName return the
// static constants, so code holding only the class and code holding a base reference get the same
// answers.
#define HORDE_DECLARE_TABLE(typeId, Name)                                \
    class Name##Database final : public BaseConfig<Name##Data> {         \
    public:                                                              \
        static constexpr uint32_t TYPE_ID = typeId;                      \
        static constexpr std::string_view DATA_PATH = #Name;             \
        uint32_t TypeID() const override { return TYPE_ID; }             \
        std::string_view DataName() const override { return DATA_PATH; } \
    };
// TABLE(4, DailyShopConfig) becomes DailyShopConfigDatabase over DailyShopConfigData, with TYPE_ID
// 4 and DATA_PATH "DailyShopConfig". A repeated name is a redefinition and stops the compiler, but
// a repeated number compiles, so a table inserted mid-list means renumbering those after it.
HORDE_TABLES(HORDE_DECLARE_TABLE)
#undef HORDE_DECLARE_TABLE

}  // namespace horde
