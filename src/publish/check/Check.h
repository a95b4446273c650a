/// What the content check's parts share: the tables as the game loads them, and the list of problems that each part
/// adds to. Each part checks one kind of object, in a file of its own, and ContentProblems runs them in turn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AutoGenerate/Databases.h"
#include "publish/Pack.h"

namespace horde {

class Stage;

/// Each names its file, with the row or line, and says what is wrong.
using Problems = std::vector<std::string>;

/// The tables as the game loads them, each through the pack's form of its text. A table that did not load is none,
/// and its problem is told. The stage's configuration facade shares them.
struct LoadedTables {
    LoadedTables(const Path& folder, const TableSources& sources, Problems& problems);

    std::string FileOf(std::string_view dataName) const;

    /// Whether every table loaded, as the game needs to start.
    bool AllLoaded() const;

    template <class T>
    void Load(const TableSources& sources, std::shared_ptr<T>& table, Problems& problems);

    Path folder;
#define HORDE_TABLE_FIELD(typeId, Name) std::shared_ptr<Name##Database> the##Name;
    HORDE_TABLES(HORDE_TABLE_FIELD)
#undef HORDE_TABLE_FIELD
};

/// The rows without which a start, the home window or a battle cannot go on.
void CheckRowsAreThere(const LoadedTables& tables, Problems& problems);
/// The hero's weapons: their bullets, their bases and the clips of the starting ones.
void CheckWeapons(const LoadedTables& tables, Problems& problems);
/// Each level in each kind of battle that offers it, with its curve, its waves and its bosses, and every group's wave.
void CheckLevels(const LoadedTables& tables, const Stage& stage, Problems& problems);
/// Every template and scene, built as the game builds them, and the templates that rows name. On the stage's engine.
void CheckTemplates(const Path& content, const LoadedTables& tables, Problems& problems);
/// The bullet curtains and the monsters' skill files, and each monster's skill groups with what their skills name.
void CheckMonsters(const Path& content, const LoadedTables& tables, const Stage& stage, Problems& problems);

}  // namespace horde
