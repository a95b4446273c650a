/*
 * Turns spreadsheets and exported table texts into rows of cells. ReadTableSheet tidies a sheet
 * into a rectangle as wide as its head, and the Serialize functions split a text into its head
 * line and data lines.
 */
#include "data/text/ExcelConverter.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace horde::ExcelConverter {
namespace {

// "Label/ItemId" gives the label "Label" and the field "itemId". Dropping empty parts first
// ensures that the field has a first letter to lower; parts after the second are ignored.
HeadCell ReadHeadCell(std::string_view cell) {
    std::vector<std::string_view> parts = Split(cell, "/");
    std::erase(parts, "");
    if (parts.size() < 2) Fail("head cell \"{}\" is not label/field", cell);
    return {std::string(parts[0]), ToLower(parts[1].substr(0, 1)).append(parts[1].substr(1))};
}

bool IsBlank(const Sheet::Row& row) {
    return std::ranges::none_of(row, &Sheet::Cell::has_value);
}

// Runs from the last column back, so an erase shifts only columns already checked. Every row must
// be as wide as the head.
void RemoveNoteColumns(std::vector<Sheet::Row>& rows) {
    for (size_t column = rows.front().size(); column-- > 0;) {
        const Sheet::Cell& head = rows.front()[column];
        if (!head || !head->starts_with('#')) continue;
        for (Sheet::Row& row : rows) row.erase(row.begin() + column);
    }
}

}  // namespace

// Only "\r" ends a line: "a\r\nb" gives two lines, "a\nb" the single line "ab".
std::vector<std::vector<std::string>> SplitLines(std::string_view text, std::string_view separator) {
    const std::string withoutLineFeeds = ReplaceAll(text, "\n", "");
    std::vector<std::vector<std::string>> lines;
    for (const std::string_view line : Split(withoutLineFeeds, "\r")) {
        const std::vector<std::string_view> cells = Split(line, separator);
        lines.emplace_back(cells.begin(), cells.end());
    }
    return lines;
}

std::vector<HeadCell> SerializeExcelHead(std::string_view text) {
    const auto lines = SplitLines(text.substr(0, text.find('\r')), SEPARATOR);
    std::vector<HeadCell> heads;
    for (const std::string& cell : lines.front()) heads.push_back(ReadHeadCell(cell));
    return heads;
}

std::vector<std::vector<std::string>> SerializeExcelData(std::string_view text) {
    auto lines = SplitLines(text, SEPARATOR);
    lines.erase(lines.begin());
    return lines;
}

std::optional<Sheet> ReadTableSheet(const Path& file) {
    std::optional<Sheet> sheet = ReadFirstSheet(file);
    if (!sheet || sheet->rows.empty()) return sheet;
    std::vector<Sheet::Row>& rows = sheet->rows;

    // The last filled head cell sets the width, which also keeps the head from counting as blank
    // below.
    Sheet::Row& head = rows.front();
    while (!head.empty() && head.back().value_or("").empty()) head.pop_back();
    const size_t width = head.size();
    if (width == 0) return sheet;

    if (rows.size() > 1) rows.erase(rows.begin() + 1);
    // Cutting before the blank check drops rows filled only beyond the head. Padding waits until
    // the size check has passed.
    for (Sheet::Row& row : rows) row.resize(std::min(row.size(), width));
    std::erase_if(rows, IsBlank);
    if (rows.size() * width > Sheet::mostCells) Fail("{}: the table is too large", file.string());
    for (Sheet::Row& row : rows) row.resize(width);
    RemoveNoteColumns(rows);
    return sheet;
}

}  // namespace horde::ExcelConverter
