/// A row that a cell of another row leads to, and that is not there: the game cannot make what the first row
/// describes. It says which table, row and column lead to which id of which table, so that the build can name their
/// files; the game reports it as any failure.
#pragma once

#include <string>

#include "engine/core/Error.h"

namespace horde {

class MissingRow : public Error {
public:
    /// `why`, when given, says how the column leads there, for an id that is not the cell itself.
    MissingRow(std::string_view table, std::string key, std::string_view column, int id, std::string_view named,
               std::string why = {})
        : Error(fmt::format("{} row {}, column {}: {}{} names no row of {}", table, key, column,
                            why.empty() ? "" : why + ", and ", id, named)),
          table(table),
          key(std::move(key)),
          column(column),
          id(id),
          named(named),
          why(std::move(why)) {}

    std::string table;   // whose row leads there
    std::string key;     // of that row
    std::string column;  // of that row
    int id = 0;          // that is not there
    std::string named;   // the table that lacks it
    std::string why;
};

/// A cell that holds less than the game reads of it. It says which table, row and column, so that the build can name
/// the file.
class ShortCell : public Error {
public:
    ShortCell(std::string_view table, std::string key, std::string_view column, std::string why)
        : Error(fmt::format("{} row {}, column {}: {}", table, key, column, why)),
          table(table),
          key(std::move(key)),
          column(column),
          why(std::move(why)) {}

    std::string table;
    std::string key;
    std::string column;
    std::string why;
};

/// The row, which a cell leads to: RequireRow(found, "HeroSkillConfig", row.skillID, "superSkill", id, ...).
template <class Row, class Key>
const Row& RequireRow(const Row* row, std::string_view table, const Key& key, std::string_view column, int id,
                      std::string_view named, std::string why = {}) {
    if (!row) throw MissingRow(table, fmt::format("{}", key), column, id, named, std::move(why));
    return *row;
}

}  // namespace horde
