/// A design table: read-only rows in file order, found by the text of their first cell. A row keeps its address until
/// the table is loaded again.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/IDatabase.h"
#include "data/Reached.h"
#include "data/text/ExcelConverter.h"
#include "engine/core/Strings.h"

namespace horde {

/// What a load read past: a cell that did not read as its field's type, which the field then went without; a cell
/// outside the range that its field declares, which the field holds all the same; or a row whose key an earlier row
/// holds, which was dropped. The game goes on; the build refuses the table.
struct TableSlip {
    int line = 0;         // of the table's text, the head being line 1
    std::string key;      // the row's first cell
    std::string column;   // the field name of the cell's head; empty for a repeated key
    std::string message;  // the cell, and what the reader said of it or what its range is
    int keptLine = 0;     // for a repeated key, the line of the row that is kept
};

/// The part of a table that does not depend on its row type: where its text comes from, and its keys.
class TextTable : public IDatabase {
public:
    virtual std::string_view DataName() const = 0;

    void Load() override;
    /// A bad cell is logged and skipped. A malformed head or a surplus cell is an error that names the line.
    void LoadText(std::string_view text);
    /// What the last load read past, in the order of the text.
    const std::vector<TableSlip>& Slips() const { return slips; }

    std::string LoadData() const;
    static std::string LoadTexFromPack(std::string_view dataName);
    static std::string LoadTexFromFile(std::string_view dataName);
    static std::string LoadTexFromResource(std::string_view dataName);

    int GetCount() const { return static_cast<int>(dicData.size()); }
    /// The fields of the rows, in their order: the columns that a head should name.
    virtual std::vector<std::string_view> FieldNames() const = 0;

    using Cells = std::vector<std::string>;

    /// The head and the row cells of the last load, as the text gave them. Nothing reads the labels.
    const std::vector<ExcelConverter::HeadCell>& Heads() const { return heads; }
    const std::vector<Cells>& Datas() const { return datas; }

protected:
    std::optional<size_t> IndexOf(std::string_view key) const;
    std::optional<size_t> IndexOf(int id) const;
    /// Logs cell `index` of the row on `line`, which did not read, and keeps it among the slips.
    void CellSlip(int line, const Cells& cells, size_t index, std::string_view message);
    /// The same for a cell that read as a value outside its field's range.
    void RangeSlip(int line, const Cells& cells, size_t index, std::string refusal);

private:
    void Clear();
    virtual void ClearRows() = 0;
    /// Reads the cells that have a column and, when `keep`, appends the row. `columns` holds each cell's field name,
    /// in lower case. `line` is the row's line in the text.
    virtual void ReadRow(const Cells& columns, const Cells& cells, bool keep, int line) = 0;
    void Serialization(const Cells& columns);

    NameMap<size_t> dicData;
    std::vector<int> rowLines;  // of each row that entered dicData, by its index
    std::vector<ExcelConverter::HeadCell> heads;
    std::vector<Cells> datas;
    std::vector<TableSlip> slips;
};

/// Instantiated in BaseConfig.cpp for every table of Databases.h, which keeps parsing and JSON out of other files.
template <class T>
class BaseConfig : public TextTable {
public:
    using Row = T;

    /// Null when there is no such row.
    const T* GetDataByKey(std::string_view key) const { return RowAt(IndexOf(key)); }
    /// The row whose key is the decimal text of `id`.
    const T* GetDataByKey(int id) const { return RowAt(IndexOf(id)); }

    template <class Predicate>
    const T* GetConfigData(Predicate match) const {
        const auto found = std::ranges::find_if(listData, match);
        return found == listData.end() ? nullptr : &*found;
    }

    /// Null for an empty table.
    const T* GetRandomConfigData() const;

    /// Walking them all reaches each row, as a watcher is told.
    const std::vector<T>& GetAllDataList() const {
        reached::Tell(DataName(), "*");
        return listData;
    }
    std::vector<const T*> GetAllDataArray() const;

    /// "null" when there is no such row.
    std::string GetJsonStringByKey(std::string_view key) const;
    std::string GetAllJsonString() const;

    std::vector<std::string_view> FieldNames() const override;

private:
    const T* RowAt(std::optional<size_t> index) const { return index ? &listData[*index] : nullptr; }
    void ClearRows() override;
    void ReadRow(const Cells& columns, const Cells& cells, bool keep, int line) override;

    std::vector<T> listData;
};

}  // namespace horde
