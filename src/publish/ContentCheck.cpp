#include "publish/ContentCheck.h"

#include <map>
#include <set>

#include "battle/enemy/Enemy.h"
#include "data/AutoGenerate/Databases.h"
#include "data/HeroSkill.h"
#include "data/skills/Barrage.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Error.h"
#include "engine/scene/Template.h"
#include "framework/GameConfig.h"
#include "publish/Stage.h"
#include "ui/UIBase.h"

namespace horde {
namespace {

/// The tables as the game loads them, each through the pack's form of its text. A table that did not load is none,
/// and its problem is told.
struct LoadedTables {
    LoadedTables(const Path& folder, const TableSources& sources, std::vector<std::string>& problems) : folder(folder) {
#define HORDE_LOAD_TABLE(typeId, Name) Load(sources, the##Name, problems);
        HORDE_TABLES(HORDE_LOAD_TABLE)
#undef HORDE_LOAD_TABLE
    }

    std::string FileOf(std::string_view dataName) const {
        return (folder / fmt::format("{}.tsv", dataName)).string();
    }

    template <class T>
    void Load(const TableSources& sources, std::optional<T>& table, std::vector<std::string>& problems) {
        const std::string_view name = T::DATA_PATH;
        const auto source = sources.find(name);
        if (source == sources.end()) {
            problems.push_back(fmt::format("{} is missing: the game cannot start without it", FileOf(name)));
            return;
        }
        try {
            table.emplace().LoadText(TableText(name, source->second));
        } catch (const Error& error) {
            table.reset();
            problems.push_back(fmt::format("{}: {}", FileOf(name), error.what()));
            return;
        }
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

    Path folder;
#define HORDE_TABLE_FIELD(typeId, Name) std::optional<Name##Database> the##Name;
    HORDE_TABLES(HORDE_TABLE_FIELD)
#undef HORDE_TABLE_FIELD
};

/// Every start needs its first battle's level, and the home window its equipment skills. Every battle needs its level
/// with waves, groups and monsters, the hero's weapons with their bullets, looks and upgrades, the words for those,
/// and the experience curve; a gold battle needs its factors. Without rows, each leaves a start that stops or a battle
/// that cannot be played.
void CheckRowsAreThere(const LoadedTables& tables, std::vector<std::string>& problems) {
    const auto holdsRows = [&]<class Table>(std::string_view needer, const std::optional<Table>& table) {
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

/// The weapon that a super replaces, or the row itself for any other weapon; none for a super whose base has no row.
const HeroSkillConfigData* BaseOf(const HeroSkillConfigDatabase& weapons, const HeroSkillConfigData& row) {
    return row.superSkill == row.skillID ? weapons.GetDataByKey(row.commonSkill) : &row;
}

/// The weapon that a new player holds, and the bullet rows that each weapon is made with: its own, and a super's also
/// its base weapon's. Looked up by key, as the battle does.
void CheckWeapons(const LoadedTables& tables, std::vector<std::string>& problems) {
    if (!tables.theHeroSkillConfig || !tables.theBulletConfig) return;
    const HeroSkillConfigDatabase& weapons = *tables.theHeroSkillConfig;
    const std::string file = tables.FileOf(HeroSkillConfigDatabase::DATA_PATH);
    if (!weapons.GetDataByKey(HeroSkill::Unequipped)) {
        problems.push_back(fmt::format("{} has no row {}, the weapon of a new player", file, HeroSkill::Unequipped));
    }
    for (const HeroSkillConfigData& row : weapons.GetAllDataList()) {
        if (!tables.theBulletConfig->GetDataByKey(row.skillBulletId)) {
            problems.push_back(fmt::format("{} row {}: skillBulletId {} names no row of {}", file, row.skillID,
                                           row.skillBulletId, tables.FileOf(BulletConfigDatabase::DATA_PATH)));
        }
        if (!BaseOf(weapons, row)) {
            problems.push_back(
                fmt::format("{} row {}: commonSkill {} names no weapon row", file, row.skillID, row.commonSkill));
        }
    }
}

/// The rows that a battle looks up as it goes, and cannot be played without: the hero's clips for a starting weapon
/// and its super, which take their own row or else their base weapon's, as the weapon and the hero's animation do,
/// and the monster of every spawn group.
void CheckBattleRows(const LoadedTables& tables, std::vector<std::string>& problems) {
    if (tables.theHeroSkillConfig && tables.theHeroSkillAnimation) {
        const HeroSkillConfigDatabase& weapons = *tables.theHeroSkillConfig;
        const HeroSkillAnimationDatabase& clips = *tables.theHeroSkillAnimation;
        for (const HeroSkillConfigData& row : weapons.GetAllDataList()) {
            const HeroSkillConfigData* base = BaseOf(weapons, row);
            if (!row.isInitialWeapon && !(base && base->isInitialWeapon)) continue;
            if (clips.GetDataByKey(row.skillID) || (base && clips.GetDataByKey(base->skillID))) continue;
            problems.push_back(fmt::format("{} row {}: a starting weapon, or its super, with no row in {}",
                                           tables.FileOf(HeroSkillConfigDatabase::DATA_PATH), row.skillID,
                                           tables.FileOf(HeroSkillAnimationDatabase::DATA_PATH)));
        }
    }
    if (tables.theLevelGroupConfig && tables.theMonsterConfig) {
        for (const LevelGroupConfigData& group : tables.theLevelGroupConfig->GetAllDataList()) {
            if (tables.theMonsterConfig->GetDataByKey(group.monsterID)) continue;
            problems.push_back(fmt::format("{} row {}: monsterID {} names no row of {}",
                                           tables.FileOf(LevelGroupConfigDatabase::DATA_PATH), group.group,
                                           group.monsterID, tables.FileOf(MonsterConfigDatabase::DATA_PATH)));
        }
    }
}

/// As the game tells what a template is: by the Entry among its root's components, which the asset manager hands
/// out, and then by the class that the caller asks of that.
template <class Kind>
bool IsA(TemplateReader& reader, std::string_view name) {
    for (const std::unique_ptr<Component>& component : reader.RootComponents(name)) {
        if (const auto* entry = dynamic_cast<const Entry*>(component.get())) return dynamic_cast<const Kind*>(entry);
    }
    return false;
}

/// Every template file, built as the game builds it, whether or not a row names it: each field of each node and
/// component, those of the templates that it extends among them, and every field that it names must be one.
struct ReadTemplates {
    ReadTemplates(const Path& content, std::vector<std::string>& problems) {
        try {
            files = TemplateFilesIn(content / "templates");
        } catch (const std::exception& error) {
            problems.push_back(error.what());
            return;
        }
        reader.emplace(files);
        for (const auto& [name, file] : files) {
            try {
                reader->Build(name);
                built.insert(name);
            } catch (const std::exception& error) {
                failures.emplace(name, error.what());
            }
        }
    }

    /// Each file that does not build, once. A template that others extend may leave a component's class to them, as
    /// the projectiles' base does; one that does not build alone but completes one that builds is no fault, unless a
    /// row names it.
    void TellFailures(std::vector<std::string>& problems) {
        if (failures.empty()) return;
        std::set<std::string, std::less<>> completed;  // extended by a template that builds
        for (const std::string& other : built) completed.merge(reader->Bases(other));
        for (const auto& [name, failure] : failures) {
            if (named.contains(name) || !completed.contains(name)) problems.push_back(failure);
        }
    }

    NameMap<Path> files;
    std::optional<TemplateReader> reader;
    std::set<std::string, std::less<>> built;
    std::map<std::string, std::string, std::less<>> failures;  // by template
    std::set<std::string, std::less<>> named;                  // by a row
};

/// Each row's template must be there and be of the class that the row is used as, or what needs it fails: a level's
/// map when the battle opens, a monster when it comes, a window when it is opened. A file that does not build is told
/// once, as a file.
template <class Kind, class Table, class Key, class Name>
void CheckNamed(const LoadedTables& tables, const std::optional<Table>& table, Key key, Name name,
                std::string_view column, ReadTemplates& templates, std::vector<std::string>& problems) {
    if (!table || !templates.reader) return;
    for (const auto& row : table->GetAllDataList()) {
        const std::string& named = row.*name;
        const std::string place =
            fmt::format("{} row {}: {} \"{}\"", tables.FileOf(Table::DATA_PATH), row.*key, column, named);
        templates.named.insert(named);
        if (!templates.files.contains(named)) {
            problems.push_back(place + " names no template");
        } else if (templates.built.contains(named)) {
            try {
                if (!IsA<Kind>(*templates.reader, named)) {
                    problems.push_back(fmt::format("{} is no {}", place, TypeName(typeid(Kind))));
                }
            } catch (const std::exception& error) {
                problems.push_back(fmt::format("{}: {}", place, error.what()));
            }
        }
    }
}

/// Every scene, built as the scene switch builds it, over the templates of the same content. A scene that does not
/// build leaves the start or the switch waiting for ever.
void CheckScenes(const Path& content, ReadTemplates& templates, std::vector<std::string>& problems) {
    if (!templates.reader) return;
    std::vector<Path> scenes;
    try {
        for (const Path& file : std::filesystem::directory_iterator(content / "scenes")) {
            if (file.extension() == ".json") scenes.push_back(file);
        }
    } catch (const std::exception& error) {
        return problems.push_back(error.what());
    }
    std::ranges::sort(scenes);
    for (const Path& file : scenes) {
        try {
            templates.reader->BuildScene(file);
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }
}

void CheckTemplates(const Path& content, const LoadedTables& tables, std::vector<std::string>& problems) {
    const Stage stage(content);
    ReadTemplates templates(content, problems);
    CheckNamed<Entry>(tables, tables.theLevelConfig, &LevelConfigData::id, &LevelConfigData::map, "map", templates,
                      problems);
    // A boss enters at once and any other monster behind its spawn marker, but each is set up as an Enemy.
    CheckNamed<Enemy>(tables, tables.theMonsterConfig, &MonsterConfigData::monsterID, &MonsterConfigData::path, "path",
                      templates, problems);
    CheckNamed<UIBase>(tables, tables.theUIConfig, &UIConfigData::uiName, &UIConfigData::uiName, "uiName", templates,
                       problems);
    if (templates.reader) templates.TellFailures(problems);
    CheckScenes(content, templates, problems);
}

/// As the configuration facade reads it at every start.
void CheckCurtains(const Path& content, std::vector<std::string>& problems) {
    const Path file = content / "text/Barrage.txt";
    const std::optional<std::string> text = ReadTextIfExists(file);
    if (!text) return problems.push_back(fmt::format("{} is missing: the game cannot start without it", file.string()));
    try {
        ParseBarrages(*text);
    } catch (const Error& error) {
        problems.push_back(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// As the game reads the monsters' groups and the editor its base groups. A missing file holds no records.
template <class Parse>
void CheckSkillFile(const Path& file, Parse parse, std::vector<std::string>& problems) {
    try {
        parse(ReadTextIfExists(file).value_or(""));
    } catch (const Error& error) {
        problems.push_back(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

std::vector<std::string> ContentProblems(const Path& content, const TableSources& sources) {
    std::vector<std::string> problems;
    const LoadedTables tables(content / "tables", sources, problems);
    CheckRowsAreThere(tables, problems);
    CheckWeapons(tables, problems);
    CheckBattleRows(tables, problems);
    CheckTemplates(content, tables, problems);
    CheckCurtains(content, problems);
    const Path skills = content / "Resources/MonsterSkill";
    CheckSkillFile(skills / "monsterSkill.json", ParseMonsterSkills, problems);
    CheckSkillFile(skills / "skillGroup.json", ParseSkillGroups, problems);
    return problems;
}

}  // namespace horde
