#include "publish/check/ContentCheck.h"

#include "publish/check/Check.h"
#include "publish/check/Stage.h"

namespace horde {

std::vector<std::string> ContentProblems(const Path& content, const TableSources& sources) {
    Problems problems;
    const LoadedTables tables(content / "tables", sources, problems);
    const Stage stage(content, tables);
    CheckRowsAreThere(tables, problems);
    CheckWeapons(stage, tables, problems);
    CheckEquipment(stage, tables, problems);
    CheckChapters(stage, tables, problems);
    CheckWindows(stage, tables, problems);
    CheckLevels(tables, problems);
    CheckTemplates(content, tables, problems);
    CheckMonsters(content, problems);
    return problems;
}

}  // namespace horde
