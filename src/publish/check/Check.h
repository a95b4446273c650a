/// What the content check's parts share: the tables as the game loads them, and the list of problems that each part
/// adds to. Each part checks one kind of object, in a file of its own, and ContentProblems runs them in turn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AutoGenerate/Databases.h"
#include "data/MissingRow.h"
#include "publish/Pack.h"

namespace horde {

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

class Stage;

/// A row that one of the game's builders looked up and did not find, with the files of the two tables.
std::string Told(const LoadedTables& tables, const MissingRow& missing);
/// A cell that several builders read, as a weapon's bullet row that its super reads too, is told once.
void TellOnce(std::string problem, Problems& problems);
/// Runs one of the game's builders on the stage. A row that it does not find is told as Told does, and a cell that
/// holds too little by its file, row and column; any other failure with `place`, which names what was being made.
template <class Build>
void Make(const LoadedTables& tables, std::string_view place, Build build, Problems& problems);

/// The rows without which a start, the home window or a battle cannot go on.
void CheckRowsAreThere(const LoadedTables& tables, Problems& problems);
/// The numbers of each weapon's bullet row that are bounded as the weapon plays them, a super's with its base's.
void CheckWeaponRanges(const LoadedTables& tables, Problems& problems);
/// The hero's weapons, each as the factory makes it, at each level as it is offered and taken, and its super; and the
/// clips of the starting ones.
void CheckWeapons(const Stage& stage, const LoadedTables& tables, Problems& problems);
/// Every piece of equipment with its skills, as the hero and the home window make them.
void CheckEquipment(const Stage& stage, const LoadedTables& tables, Problems& problems);
/// Each chapter's gold factors, as the monsters of a gold battle read them.
void CheckChapters(const Stage& stage, const LoadedTables& tables, Problems& problems);
/// The row of every window that the module can open.
void CheckWindows(const Stage& stage, const LoadedTables& tables, Problems& problems);
/// Each level in each kind of battle that offers it, with its curve, its waves and its bosses, and every group's wave.
void CheckLevels(const Stage& stage, const LoadedTables& tables, Problems& problems);
/// Every template and scene, built as the game builds them, and the templates that rows name. On the stage's engine.
void CheckTemplates(const Path& content, const LoadedTables& tables, Problems& problems);
/// Every id that a table's row holds, as its row declares it, where the game's own lookups above have not told it.
void CheckReferences(const Stage& stage, const LoadedTables& tables, Problems& problems);
/// The levels of each experience curve, which the level flow reads by their place.
void CheckCurves(const Stage& stage, const LoadedTables& tables, Problems& problems);
/// The bullet curtains and the monsters' skill files, and each monster's skill groups with what their skills name.
void CheckMonsters(const Path& content, const Stage& stage, const LoadedTables& tables, Problems& problems);

template <class Build>
void Make(const LoadedTables& tables, std::string_view place, Build build, Problems& problems) {
    try {
        build();
    } catch (const MissingRow& missing) {
        TellOnce(Told(tables, missing), problems);
    } catch (const ShortCell& cell) {
        TellOnce(fmt::format("{} row {}, column {}: {}", tables.FileOf(cell.table), cell.key, cell.column, cell.why),
                 problems);
    } catch (const std::exception& error) {
        problems.push_back(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace horde
