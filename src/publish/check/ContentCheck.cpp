#include "publish/check/ContentCheck.h"

#include "engine/io/JsonText.h"
#include "engine/scene/Register.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"

namespace horde {

std::vector<std::string> ContentProblems(const Path& content, const TableSources& sources) {
    const RepeatedKeysRefused refused;  // in every template, scene, clip and skill file that the check reads
    const TemplateSlipsRefused slips;   // in every template and scene
    Problems problems;
    const LoadedTables tables(content / "tables", sources, problems);
    const Stage stage(content, tables);
    CheckRowsAreThere(tables, problems);
    CheckWeaponRanges(tables, problems);
    CheckWeapons(stage, tables, problems);
    CheckEquipment(stage, tables, problems);
    CheckChapters(stage, tables, problems);
    CheckWindows(stage, tables, problems);
    CheckLevels(stage, tables, problems);
    CheckTemplates(content, tables, problems);
    CheckMonsters(content, stage, tables, problems);
    CheckCurves(stage, tables, problems);
    CheckReferences(stage, tables, problems);  // last, to leave what the others told
    return problems;
}

}  // namespace horde
