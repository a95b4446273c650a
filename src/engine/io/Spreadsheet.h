/// Reads the cell values of an xlsx workbook as texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"

namespace horde {

struct Sheet {
    /// None for a cell without a value. A flag reads "true" or "false", a formula its last result.
    using Cell = std::optional<std::string>;
    using Row = std::vector<Cell>;

    /// Counting those without a value, of which a few bytes of a file can ask for any number.
    static constexpr size_t mostCells = 2'000'000;

    std::string name;
    std::vector<Row> rows;  // from A1; a row ends at its last value
};

/// None when the file holds no workbook, or a workbook without sheets. A damaged file is an error that names it,
/// and so is one that unfolds to far more than any design table holds.
std::optional<Sheet> ReadFirstSheet(const Path& file);

}  // namespace horde
