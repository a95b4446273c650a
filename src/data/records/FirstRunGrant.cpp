/*
 * Looks up one entry of the InitConfig table by its key.
 */
#include "data/records/FirstRunGrant.h"

#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "framework/AppContext.h"

namespace horde {

std::span<const int> FirstRunGrant(std::string_view entry) {
    const InitConfigData* row = AppContext::Config().Table<InitConfigDatabase>().GetDataByKey(entry);
    // The span views the row's own list without copying, so it must not outlive that row.
    return row ? std::span(row->res) : std::span<const int>();
}

}  // namespace horde
