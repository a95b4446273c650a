#include <map>
#include <set>

#include "battle/enemy/Enemy.h"
#include "engine/scene/Template.h"
#include "publish/check/Check.h"
#include "ui/UIBase.h"

namespace horde {
namespace {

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
    ReadTemplates(const Path& content, Problems& problems) {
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
    void TellFailures(Problems& problems) {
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
void CheckNamed(const LoadedTables& tables, const std::shared_ptr<Table>& table, Key key, Name name,
                std::string_view column, ReadTemplates& templates, Problems& problems) {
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
void CheckScenes(const Path& content, ReadTemplates& templates, Problems& problems) {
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

}  // namespace

void CheckTemplates(const Path& content, const LoadedTables& tables, Problems& problems) {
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

}  // namespace horde
