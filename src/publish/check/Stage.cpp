/*
 * Lends the global AppContext slots an id manager, a configuration and an equipment manager for as
 * long as the stage lasts.
 */
#include "publish/check/Stage.h"

#include "data/skills/Barrage.h"
#include "framework/AppContext.h"
#include "hotupdate/managers/EquipManager.h"

namespace horde {

// The initializers save the former id manager before the body overwrites its slot.
Stage::Stage(const Path& content, const LoadedTables& tables)
    : engine(ports.All(), {content, {}, {}}), formerIds(AppContext::managers.id) {
    AppContext::managers.id = &checkedIds;  // the former one comes back with the stage's end
    if (!tables.AllLoaded()) return;
    std::map<int, Barrage> curtains;
    try {
        curtains = ParseBarrages(ReadTextIfExists(content / "text/Barrage.txt").value_or(""));
    } catch (const Error&) {
        // CheckCurtains parses the same file and tells this error.
        return;
    }
    std::vector<std::shared_ptr<IDatabase>> loaded;
#define HORDE_SHARE_TABLE(typeId, Name) loaded.push_back(tables.the##Name);
    HORDE_TABLES(HORDE_SHARE_TABLE)
#undef HORDE_SHARE_TABLE
    config.emplace().Use(DatabaseManager(loaded), std::move(curtains));
    AppContext::managers.config = &*config;
    equip = std::make_unique<EquipManager>();
    AppContext::managers.equip = equip.get();
}

// The slots are emptied here, before the members they point to are destroyed; one that holds
// another object by now is left alone.
Stage::~Stage() {
    if (AppContext::managers.id == &checkedIds) AppContext::managers.id = formerIds;
    // Without a configuration this matches only a slot that is null already.
    if (AppContext::managers.config == Config()) AppContext::managers.config = nullptr;
    if (equip && AppContext::managers.equip == equip.get()) AppContext::managers.equip = nullptr;
}

}  // namespace horde
