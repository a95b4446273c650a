/// Splits the text of a design table, and reads the spreadsheet from which the designers make one.
///
/// Lines end in CR or CR LF: an LF is dropped wherever it stands. The first line is the head, whose cells are
/// "label/field"; each further line is a row.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Spreadsheet.h"

namespace horde::ExcelConverter {

inline constexpr std::string_view SEPARATOR = "|*|";

struct HeadCell {
    std::string label;
    std::string field;  // with its first letter lowered
};

/// Every line as its cells, the head and empty lines included.
std::vector<std::vector<std::string>> SplitLines(std::string_view text, std::string_view separator);

/// A cell that lacks its label or its field is an error.
std::vector<HeadCell> SerializeExcelHead(std::string_view text);
/// The lines after the head.
std::vector<std::vector<std::string>> SerializeExcelData(std::string_view text);

/// The first sheet as a table: every row as wide as the head, without the designers' notes (the second row, and the
/// columns whose head starts with "#") and without empty rows. A sheet with no head comes back as it is.
std::optional<Sheet> ReadTableSheet(const Path& file);

/// Only a real Path names a file; any text is a table's text.
std::optional<Sheet> SerializeExcelData(const std::same_as<Path> auto& file) {
    return ReadTableSheet(file);
}

/// Sheets have no rules of their own to break.
inline bool CheckExcelData() {
    return true;
}

}  // namespace horde::ExcelConverter
