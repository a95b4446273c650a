/*
 * Keeps one table per type id, either created and loaded here or handed in already loaded.
 */
#include "data/DatabaseManager.h"

#include "data/AutoGenerate/Databases.h"

namespace horde {

DatabaseManager::DatabaseManager() {
#define HORDE_REGISTER_TABLE(typeId, Name) RegisterDataType(std::unique_ptr<IDatabase>(new Name##Database));
    // Every table is registered before Load, which visits only what the map holds.
    HORDE_TABLES(HORDE_REGISTER_TABLE)
    Load();
}

DatabaseManager::DatabaseManager(const std::vector<std::shared_ptr<IDatabase>>& loaded) {
    for (const std::shared_ptr<IDatabase>& database : loaded) RegisterDataType(database);
}

void DatabaseManager::RegisterDataType(std::shared_ptr<IDatabase> database) {
    // Read first, because the move below empties `database`.
    const uint32_t typeId = Require(database.get(), "table").TypeID();
    databases.insert_or_assign(typeId, std::move(database));
}

void DatabaseManager::Load() {
    for (const auto& [typeId, database] : databases) database->Load();
}

// Looks up without inserting, so asking for an absent table leaves the registry unchanged.
IDatabase* DatabaseManager::Find(uint32_t typeId) const {
    const auto found = databases.find(typeId);
    return found == databases.end() ? nullptr : found->second.get();
}

}  // namespace horde
