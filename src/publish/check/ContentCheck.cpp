#include "publish/check/ContentCheck.h"

#include "engine/io/JsonText.h"
#include "publish/check/Check.h"

namespace horde {

std::vector<std::string> ContentProblems(const Path& content, const TableSources& sources) {
    const RepeatedKeysRefused refused;  // in every template, scene, clip and skill file that the check reads
    Problems problems;
    const LoadedTables tables(content / "tables", sources, problems);
    CheckRowsAreThere(tables, problems);
    CheckWeapons(tables, problems);
    CheckLevels(tables, problems);
    CheckTemplates(content, tables, problems);
    CheckMonsters(content, problems);
    return problems;
}

}  // namespace horde
