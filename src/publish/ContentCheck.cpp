#include "publish/ContentCheck.h"

#include "data/AutoGenerate/Databases.h"
#include "data/skills/Barrage.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Error.h"
#include "engine/scene/Template.h"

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
        }
    }

    Path folder;
#define HORDE_TABLE_FIELD(typeId, Name) std::optional<Name##Database> the##Name;
    HORDE_TABLES(HORDE_TABLE_FIELD)
#undef HORDE_TABLE_FIELD
};

/// Each row's template must be there, or the battle that needs it fails: a level's map when it opens, a monster's body
/// when the monster comes, a window when it is opened.
template <class Table, class Key, class Name>
void CheckTemplates(const LoadedTables& tables, const std::optional<Table>& table, Key key, Name name,
                    std::string_view column, const NameMap<Path>& templates, std::vector<std::string>& problems) {
    if (!table) return;
    for (const auto& row : table->GetAllDataList()) {
        const std::string& wanted = row.*name;
        if (templates.contains(wanted)) continue;
        problems.push_back(fmt::format("{} row {}: {} \"{}\" names no template", tables.FileOf(Table::DATA_PATH),
                                       row.*key, column, wanted));
    }
}

void CheckTemplates(const Path& content, const LoadedTables& tables, std::vector<std::string>& problems) {
    NameMap<Path> templates;
    try {
        templates = TemplateFilesIn(content / "templates");
    } catch (const std::exception& error) {
        problems.push_back(error.what());
        return;
    }
    CheckTemplates(tables, tables.theLevelConfig, &LevelConfigData::id, &LevelConfigData::map, "map", templates,
                   problems);
    CheckTemplates(tables, tables.theMonsterConfig, &MonsterConfigData::monsterID, &MonsterConfigData::path, "path",
                   templates, problems);
    CheckTemplates(tables, tables.theUIConfig, &UIConfigData::uiName, &UIConfigData::uiName, "uiName", templates,
                   problems);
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
    CheckTemplates(content, tables, problems);
    CheckCurtains(content, problems);
    const Path skills = content / "Resources/MonsterSkill";
    CheckSkillFile(skills / "monsterSkill.json", ParseMonsterSkills, problems);
    CheckSkillFile(skills / "skillGroup.json", ParseSkillGroups, problems);
    return problems;
}

}  // namespace horde
