#include <set>

#include "engine/core/Error.h"
#include "framework/GameConfig.h"
#include "publish/check/Check.h"

namespace horde {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

/// The game fills each field from the column that names it, ignoring case, and reads past a column that names none; a
/// field that no column names stays 0 or empty in every row, without a word. So the head must name each field once.
void CheckHead(const TextTable& table, const std::string& place, Problems& problems) {
    const std::vector<std::string_view> fields = table.FieldNames();
    std::vector<bool> named(fields.size());
    for (const ExcelConverter::HeadCell& head : table.Heads()) {
        const auto field =
            std::ranges::find_if(fields, [&](std::string_view name) { return SameName(name, head.field); });
        if (field == fields.end()) {
            problems.push_back(fmt::format("{}, column {}: the rows have no such field, and the game reads past it",
                                           place, head.field));
        } else if (named[field - fields.begin()]) {
            problems.push_back(fmt::format("{}, column {}: an earlier column names this field too", place, head.field));
        } else {
            named[field - fields.begin()] = true;
        }
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!named[i]) {
            problems.push_back(
                fmt::format("{}: no column {}, and every row's {} would be 0 or empty", place, fields[i], fields[i]));
        }
    }
}

}  // namespace

LoadedTables::LoadedTables(const Path& folder, const TableSources& sources, Problems& problems) : folder(folder) {
#define HORDE_LOAD_TABLE(typeId, Name) Load(sources, the##Name, problems);
    HORDE_TABLES(HORDE_LOAD_TABLE)
#undef HORDE_LOAD_TABLE
}

std::string LoadedTables::FileOf(std::string_view dataName) const {
    return (folder / fmt::format("{}.tsv", dataName)).string();
}

bool LoadedTables::AllLoaded() const {
#define HORDE_TABLE_LOADED(typeId, Name) the##Name&&
    return HORDE_TABLES(HORDE_TABLE_LOADED) true;
#undef HORDE_TABLE_LOADED
}

template <class T>
void LoadedTables::Load(const TableSources& sources, std::shared_ptr<T>& table, Problems& problems) {
    const std::string_view name = T::DATA_PATH;
    const auto source = sources.find(name);
    if (source == sources.end()) {
        problems.push_back(fmt::format("{} is missing: the game cannot start without it", FileOf(name)));
        return;
    }
    try {
        table = std::make_shared<T>();
        table->LoadText(TableText(name, source->second));
    } catch (const Error& error) {
        table.reset();
        problems.push_back(fmt::format("{}: {}", FileOf(name), error.what()));
        return;
    }
    CheckHead(*table, fmt::format("{}, line {}", FileOf(name), SourceLine(source->second, 1)), problems);
    // The game reads past these, and a player meets a weapon without damage or a monster that never comes.
    for (const TableSlip& slip : table->Slips()) {
        const std::string place =
            fmt::format("{}, line {}, row {}", FileOf(name), SourceLine(source->second, slip.line), slip.key);
        problems.push_back(
            slip.keptLine == 0
                ? fmt::format("{}, column {}: {}", place, slip.column, slip.message)
                : fmt::format("{}: line {} has this key already; the game keeps that row and drops this one", place,
                              SourceLine(source->second, slip.keptLine)));
    }
}

void TellOnce(std::string problem, Problems& problems) {
    if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(std::move(problem));
}

std::string Told(const LoadedTables& tables, const MissingRow& missing) {
    return fmt::format("{} row {}, column {}: {}{} names no row of {}", tables.FileOf(missing.table), missing.key,
                       missing.column, missing.why.empty() ? "" : missing.why + ", and ", missing.id,
                       tables.FileOf(missing.named));
}

/// Every start needs its first battle's level, and the home window its equipment skills. Every battle needs its level
/// with waves, groups and monsters, the hero's weapons with their bullets, looks and upgrades, the words for those,
/// and the experience curve; a gold battle needs its factors. Without rows, each leaves a start that stops or a battle
/// that cannot be played.
void CheckRowsAreThere(const LoadedTables& tables, Problems& problems) {
    const auto holdsRows = [&]<class Table>(std::string_view needer, const std::shared_ptr<Table>& table) {
        if (table && table->GetCount() == 0) {
            problems.push_back(fmt::format("{} holds no rows below its head, and {} needs them",
                                           tables.FileOf(Table::DATA_PATH), needer));
        }
    };
    const auto require = [&](std::string_view needer, const auto&... needed) { (holdsRows(needer, needed), ...); };
    require("every start", tables.theLevelConfig);
    require("the home window", tables.theEquipSkillConfig);
    require("every battle", tables.theLevelProcessConfig, tables.theLevelGroupConfig, tables.theMonsterConfig,
            tables.theHeroSkillConfig, tables.theBulletConfig, tables.theHeroSkillAnimation,
            tables.theHeroBattleExpConfig);
    require("every level-up", tables.theHeroSkillLevelConfig, tables.theParameterDescConfig);
    require("every gold battle", tables.theDailyChallenge);

    if (tables.theLevelConfig && !tables.theLevelConfig->GetDataByKey(GameConfig::MinLv)) {
        problems.push_back(fmt::format("{} has no row {}, a new player's first chapter",
                                       tables.FileOf(LevelConfigDatabase::DATA_PATH), GameConfig::MinLv));
    }
}

namespace {

/// The value of the bullet row's number field of that name.
double NumberOf(const BulletConfigData& row, std::string_view field) {
    double value = 0;
    ForEachField(row, [&]<class Field>(std::string_view name, const Field& cell) {
        if constexpr (std::is_arithmetic_v<Field>) {
            if (name == field) value = static_cast<double>(cell);
        }
    });
    return value;
}

}  // namespace

void CheckWeaponRanges(const LoadedTables& tables, Problems& problems) {
    if (!tables.theHeroSkillConfig || !tables.theBulletConfig) return;
    const auto bulletOf = [&](const HeroSkillConfigData* weapon) {
        return weapon ? tables.theBulletConfig->GetDataByKey(weapon->skillBulletId) : nullptr;
    };
    const std::string file = tables.FileOf(BulletConfigDatabase::DATA_PATH);
    std::set<std::pair<int, std::string_view>> told;  // a bullet row that several weapons share is told once
    for (const HeroSkillConfigData& weapon : tables.theHeroSkillConfig->GetAllDataList()) {
        const BulletConfigData* bullet = bulletOf(&weapon);
        if (!bullet) continue;  // told as a missing row
        // As the weapon plays it: a super adds its base weapon's row to its own.
        const bool super = weapon.superSkill == weapon.skillID && weapon.commonSkill != weapon.skillID;
        const BulletConfigData* base =
            super ? bulletOf(tables.theHeroSkillConfig->GetDataByKey(weapon.commonSkill)) : nullptr;
        for (const FieldRange& range : RangesOf<BulletConfigData>()) {
            if (!range.asPlayed || !told.emplace(bullet->iD, range.field).second) continue;
            const double own = NumberOf(*bullet, range.field);
            std::string refusal;
            if (base && range.Refusal(NumberOf(*base, range.field), "").empty()) {
                const double played = own + NumberOf(*base, range.field);
                refusal = range.Refusal(played, fmt::format("{}, this row's {} and its base weapon's row {}'s {},",
                                                            played, own, base->iD, played - own));
            } else if (!base) {
                refusal = range.Refusal(own, fmt::format("{}", own));
            }
            if (!refusal.empty()) {
                problems.push_back(fmt::format("{} row {}, column {}: {}", file, bullet->iD, range.field, refusal));
            }
        }
    }
}

}  // namespace horde
