/// The registry of the design tables. Constructing one reads every table from the pack; the build hands it the tables
/// that it has read and checked instead.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/IDatabase.h"
#include "engine/core/Error.h"

namespace horde {

class DatabaseManager {
public:
    DatabaseManager();
    /// Holds tables that are loaded already, and shares them with whoever gave them.
    explicit DatabaseManager(const std::vector<std::shared_ptr<IDatabase>>& loaded);

    /// Replaces a table with the same type id.
    void RegisterDataType(std::shared_ptr<IDatabase> database);
    /// In the order of the type ids. The first error ends it.
    void Load();

    /// Null when no table has T's type id. The table classes are in AutoGenerate/Databases.h.
    template <class T>
    T* GetDatabase() const {
        IDatabase* database = Find(T::TYPE_ID);
        T* table = dynamic_cast<T*>(database);
        if (database && !table) Fail("table {} is not {}", T::TYPE_ID, T::DATA_PATH);
        return table;
    }

private:
    IDatabase* Find(uint32_t typeId) const;

    std::map<uint32_t, std::shared_ptr<IDatabase>> databases;
};

}  // namespace horde
