#include "engine/scene/Register.h"
#include "framework/managers/UIConfig.h"
#include "hotupdate/managers/UIManager.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"
#include "ui/UIBase.h"

namespace horde {

/// Each window that the module has a class for, under its id's name, with its row as the window manager looks it up
/// when it opens the window. These are the windows that the game and the module open: a window opens as the template
/// of its id's name, whose root is the window's class. A row's template is told by CheckTemplates.
void CheckWindows(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (!stage.Config()) return;
    for (const auto& [id, name] : enumerators<UIConfig>) {
        if (!dynamic_cast<const UIBase*>(MakeComponent(name).get())) continue;
        Make(
            tables, tables.FileOf(UIConfigDatabase::DATA_PATH), [id = id] { UIManager::RowOf(id); }, problems);
    }
}

}  // namespace horde
