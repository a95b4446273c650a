/*
 * Turns the text of a design table into typed rows and answers lookups in them. Load fetches the
 * text from the pack and LoadText splits it into head and cells; Serialization then hands each
 * line to the virtual ReadRow, where a CellReader offers every cell to the fields by name. dicData
 * maps a row's first cell to an index that rowLines and the typed listData share, so the three
 * have to grow and be cleared together. Bad cells and repeated keys are collected as slips while
 * loading goes on, but a malformed head or a surplus cell ends it with an error.
 */
#include "data/BaseConfig.h"

#include <algorithm>
#include <charconv>

#include "data/AutoGenerate/Databases.h"
#include "data/Reached.h"
#include "data/text/CSVConverter.h"
#include "data/text/ConfigDefine.h"
#include "data/text/ExcelConverter.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "framework/Debug.h"
#include "framework/PackUtil.h"

namespace horde {
namespace {

constexpr size_t firstRowLine = 2;

/// Whether a field's name is a column's, which is in lower case. Only ASCII letters fold.
bool NamesColumn(std::string_view field, std::string_view column) {
    const auto folded = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    // Only the field's letters go through the projection; the column is compared as it stands. So
    // "iD" matches "id" but not "ID", and callers must pass the column in lower case.
    return std::ranges::equal(field, column, {}, folded);
}

/// Stores one cell in the first field that its column names, and tells a value outside the field's range. A column
/// that names no field is skipped.
template <class Row>
struct CellReader {
    std::string_view column;
    std::string_view cell;
    std::optional<std::string>& failure;
    std::string& refusal;
    // Carries over from field to field, so a reader serves one cell and one walk over the row.
    bool stored = false;

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        if (stored || !NamesColumn(name, column)) return;
        // Set before the conversion, so that a cell that fails to read is not offered to a later
        // field of the same name.
        stored = true;
        try {
            CSVConverter::ConvertToObject(cell, field);
        } catch (const Error& error) {
            failure = error.what();
            // There is no value to check against the range, so one cell yields a failure or a
            // refusal, not both.
            return;
        }
        const FieldRange* range = RangeOf<Row>(name);
        // What a weapon plays is told by the build, which sees its base weapon's row too.
        if (!range || range->asPlayed) return;
        if constexpr (std::is_arithmetic_v<Field>) {
            // Names the blank and the 0 it became, so that the message does not quote nothing.
            const std::string_view written = cell.empty() ? "an empty cell, 0," : Trim(cell);
            refusal = range->Refusal(field, written);
        } else if constexpr (detail::isNumberList<Field>) {
            const std::string written = cell.empty() ? std::string("an empty cell") : std::string(Trim(cell));
            // The count comes first, and the loop stops at the first refusal, so a list reports
            // one problem at a time.
            refusal = range->CountRefusal(field.size(), written);
            for (size_t i = 0; i < field.size() && refusal.empty(); ++i) {
                refusal = range->Refusal(field[i], fmt::format("{}, value {} of {},", field[i], i + 1, written));
            }
        }
    }
};

}  // namespace

void TextTable::Load() {
    // The old rows go first, so that a table whose text cannot be read is left empty rather than stale.
    Clear();
    LoadText(LoadData());
}

// Rows handed out earlier as pointers or references dangle after this.
void TextTable::Clear() {
    dicData.clear();
    rowLines.clear();
    slips.clear();
    ClearRows();
    heads.clear();
    datas.clear();
}

void TextTable::LoadText(std::string_view text) {
    Clear();
    try {
        heads = ExcelConverter::SerializeExcelHead(text);
    } catch (const Error& error) {
        Fail("{}, line 1: {}", DataName(), error.what());
    }
    datas = ExcelConverter::SerializeExcelData(text);
    Cells columns;
    // Lower case is what NamesColumn expects; heads keeps the original spelling for messages.
    for (const auto& head : heads) columns.push_back(ToLower(head.field));
    Serialization(columns);
}

void TextTable::Serialization(const Cells& columns) {
    for (size_t i = 0; i < datas.size(); ++i) {
        const Cells& cells = datas[i];
        // An empty line arrives as one empty cell. A line with an empty first cell and further
        // cells is a row, whose key is the empty text.
        const bool emptyLine = cells.size() == 1 && cells.front().empty();
        if (emptyLine) continue;
        // The first row with a key wins. A row with a cell beyond the head is read up to that cell, then refused.
        const bool surplus = cells.size() > columns.size();
        const auto earlier = dicData.find(cells.front());
        const bool keep = !surplus && earlier == dicData.end();
        const int line = static_cast<int>(firstRowLine + i);
        // Rows that will not be kept are read too, so that their bad cells are still reported.
        ReadRow(columns, cells, keep, line);
        if (surplus) {
            Fail("{}, line {}: {} cells under a head of {}", DataName(), line, cells.size(), columns.size());
        }
        if (keep) {
            dicData.emplace(cells.front(), rowLines.size());
            rowLines.push_back(line);
        } else {
            // Fail does not return, so only a repeated key gets here and `earlier` points at the
            // kept row.
            slips.push_back({.line = line, .key = cells.front(), .keptLine = rowLines[earlier->second]});
        }
    }
}

void TextTable::CellSlip(int line, const Cells& cells, size_t index, std::string_view message) {
    const std::string& column = heads[index].field;
    // The start of the line is what the game has always written, and what its authors search for.
    Debug::LogError("{}配置问题{}=={} (line {}, column {})", DataName(), cells[index], message, line, column);
    slips.push_back({.line = line,
                     .key = cells.front(),
                     .column = column,
                     .message = fmt::format("\"{}\": {}", cells[index], message)});
}

void TextTable::RangeSlip(int line, const Cells& cells, size_t index, std::string refusal) {
    const std::string& column = heads[index].field;
    // Logged first, because the next statement moves the text away.
    Debug::LogError("{}, line {}, column {}: {}", DataName(), line, column, refusal);
    slips.push_back({.line = line, .key = cells.front(), .column = column, .message = std::move(refusal)});
}

std::string TextTable::LoadData() const {
    std::string text = LoadTexFromPack(DataName());
    if (text.empty()) Debug::LogError("找不到配置{}", DataName());
    return text;
}

std::string TextTable::LoadTexFromPack(std::string_view dataName) {
    return PackUtil::Get(fmt::format("{}.txt", dataName));
}

std::string TextTable::LoadTexFromFile(std::string_view dataName) {
    return ReadText(ConfigDefine::CSV_RESOURCES_ENCRYPT_PATH() / fmt::format("{}.txt", dataName));
}

// Unlike the other two sources, this one adds no ".txt", and it puts nothing between the path and
// the name.
std::string TextTable::LoadTexFromResource(std::string_view dataName) {
    return Resources::GetText(fmt::format("{}{}", ConfigDefine::GetResourcesConfigOutPath(), dataName));
}

std::optional<size_t> TextTable::IndexOf(std::string_view key) const {
    // Told before the search, so a key that has no row is reported as well.
    reached::Tell(DataName(), key);
    const auto found = dicData.find(key);
    return found == dicData.end() ? std::nullopt : std::optional(found->second);
}

std::optional<size_t> TextTable::IndexOf(int id) const {
    // Room for the longest 32-bit int, 11 characters with its sign, so the conversion cannot run
    // out of space.
    char digits[sizeof "-2147483648"];
    return IndexOf(std::string_view(digits, std::to_chars(digits, std::end(digits), id).ptr));
}

template <class T>
void BaseConfig<T>::ClearRows() {
    listData.clear();
}

template <class T>
void BaseConfig<T>::ReadRow(const Cells& columns, const Cells& cells, bool keep, int line) {
    T row;
    // The smaller count covers both cases: a short row leaves its last fields at their defaults,
    // and a surplus cell has no column to look up.
    for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
        std::optional<std::string> failure;
        std::string refusal;
        ForEachField(row, CellReader<T>{columns[i], cells[i], failure, refusal});
        if (failure) CellSlip(line, cells, i, *failure);
        if (!refusal.empty()) RangeSlip(line, cells, i, std::move(refusal));
    }
    if (keep) listData.push_back(std::move(row));
}

template <class T>
std::vector<std::string_view> BaseConfig<T>::FieldNames() const {
    std::vector<std::string_view> names;
    // A default row made only to be walked, so the names are available before anything is loaded.
    T row;
    ForEachField(row, [&](std::string_view name, const auto&) { names.push_back(name); });
    return names;
}

template <class T>
const T* BaseConfig<T>::GetRandomConfigData() const {
    // GetCount counts keys, which equals the number of rows because both grow only for a kept row.
    return listData.empty() ? nullptr : &listData[Random::Range(0, GetCount())];
}

template <class T>
std::vector<const T*> BaseConfig<T>::GetAllDataArray() const {
    reached::Tell(DataName(), "*");
    std::vector<const T*> rows(listData.size());
    // The pointers lead into listData and last until the next load.
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = &listData[i];
    return rows;
}

template <class T>
std::string BaseConfig<T>::GetJsonStringByKey(std::string_view key) const {
    const T* row = GetDataByKey(key);
    return row ? ToJson(*row) : "null";
}

template <class T>
std::string BaseConfig<T>::GetAllJsonString() const {
    return ToJson(listData);
}

// A Name of SoundConfig yields BaseConfig<SoundConfigData>. The member templates are defined in
// this file, so a table absent from HORDE_TABLES would fail to link where they are used.
#define HORDE_INSTANTIATE_TABLE(typeId, Name) template class BaseConfig<Name##Data>;
HORDE_TABLES(HORDE_INSTANTIATE_TABLE)

}  // namespace horde
