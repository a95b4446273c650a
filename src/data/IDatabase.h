/// What the registry knows of a design table.
#pragma once

#include <cstdint>

namespace horde {

class IDatabase {
public:
    IDatabase() = default;
    IDatabase(const IDatabase&) = delete;
    IDatabase& operator=(const IDatabase&) = delete;
    virtual ~IDatabase() = default;

    virtual uint32_t TypeID() const = 0;
    /// Reads the table's text. Rows handed out earlier are freed.
    virtual void Load() = 0;
};

}  // namespace horde
