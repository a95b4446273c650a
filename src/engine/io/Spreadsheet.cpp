/*
 * Reads the first sheet of a zipped XML workbook into rows of optional texts. FirstSheetOf follows
 * the links inside the archive: from its root to the workbook, and from there to the worksheet and
 * the table of shared texts. ReadRows then places each cell by its reference, and CellValue turns
 * its stored form into text. Limits on unpacked bytes, positions and text are checked along the
 * way, and ReadFirstSheet puts the file's name before any Error.
 */
#include "engine/io/Spreadsheet.h"

#include <charconv>
#include <memory>

#include <pugixml.hpp>
#include <zip.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

// Numbers beyond these are refused before a list grows to them, so that one stray reference cannot
// claim a huge amount of memory.
constexpr int maxRows = 1'048'576;
constexpr int maxColumns = 16'384;
constexpr size_t mostBytes = 32 << 20;  // of one unpacked entry, and of all the cells' texts

class Archive {
public:
    // The archive is only read, so zip_discard, which closes it without writing, is enough.
    explicit Archive(const Path& file) : zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
        if (!zip) Fail("cannot be opened as a zip archive");
    }

    /// An empty document when the archive has no such entry.
    pugi::xml_document ReadXml(const Path& name) const {
        pugi::xml_document document;
        if (zip_name_locate(zip.get(), name.c_str(), ZIP_FL_NOCASE) < 0) return document;
        const std::string bytes = Read(name);
        // The extra flag keeps white space that is the whole content of an element. By default
        // pugixml drops it, and a cell that holds a single space would come out empty.
        const pugi::xml_parse_result result =
            document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!result) Fail("{}: {}", name.string(), result.description());
        return document;
    }

private:
    std::string Read(const Path& name) const {
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(zip.get(), name.c_str(), ZIP_FL_NOCASE),
                                                                      zip_fclose);
        if (!entry) Fail("{}: {}", name.string(), zip_strerror(zip.get()));
        std::string bytes;
        char buffer[16384];
        // zip_fread gives 0 at the end and a negative count on failure, which also enters the loop
        // and is caught there.
        while (const zip_int64_t count = zip_fread(entry.get(), buffer, sizeof buffer)) {
            if (count < 0) Fail("{}: {}", name.string(), zip_file_strerror(entry.get()));
            bytes.append(buffer, count);
            // Counts what is really unpacked and not a size stated in the archive; `bytes` exceeds
            // the limit by one buffer at most.
            if (bytes.size() > mostBytes) Fail("{} is too large", name.string());
        }
        return bytes;
    }

    std::unique_ptr<zip_t, void (*)(zip_t*)> zip;
};

/// Writers are free to choose their namespace prefixes.
std::string_view LocalName(std::string_view name) {
    // Without a colon, find gives npos, and adding 1 wraps it to 0: the whole name stays. "x:row"
    // gives "row".
    return name.substr(name.find(':') + 1);
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> found;
    for (const pugi::xml_node child : parent) {
        if (LocalName(child.name()) == name) found.push_back(child);
    }
    return found;
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
    return parent.find_child([&](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

std::string_view Attribute(pugi::xml_node node, std::string_view name) {
    // A missing attribute reads as an empty text. The view points into the document, which has to
    // outlive it.
    return node.find_attribute([&](pugi::xml_attribute each) { return LocalName(each.name()) == name; }).value();
}

/// The links from one entry of the archive to others.
class Relations {
public:
    /// An empty `source` gives those of the archive itself.
    Relations(const Archive& archive, const Path& source)
        : folder(source.parent_path()),
          document(archive.ReadXml(folder / "_rels" / (source.filename().string() + ".rels"))) {}

    /// These give an empty path when there is no such link.
    Path OfType(std::string_view ending) const {
        return Target([&](pugi::xml_node link) { return Attribute(link, "Type").ends_with(ending); });
    }

    Path WithId(std::string_view id) const {
        return Target([&](pugi::xml_node link) { return Attribute(link, "Id") == id; });
    }

private:
    Path Target(const auto& match) const {
        const pugi::xml_node link = document.document_element().find_child(match);
        // A target counts from the source's folder: "worksheets/sheet1.xml" seen from "xl" is
        // "xl/worksheets/sheet1.xml". One that starts with a slash replaces the folder, and
        // relative_path then takes the slash off, as the names of entries have none.
        return link ? (folder / Attribute(link, "Target")).lexically_normal().relative_path() : Path();
    }

    // Has to stay before `document`, whose initializer already uses it.
    Path folder;
    pugi::xml_document document;
};

/// Characters that XML cannot hold are written like "_x000D_".
std::string Unescape(std::string_view text) {
    constexpr size_t escapeLength = 7;
    std::string result;
    while (!text.empty()) {
        uint16_t code = 0;
        // The pointer check demands that all four characters are hexadecimal digits. Codes from
        // 0x80 up would not fit one byte of UTF-8, so those escapes stay as written.
        const bool escape = text.size() >= escapeLength && text.starts_with("_x") && text[6] == '_' &&
                            std::from_chars(&text[2], &text[6], code, 16).ptr == &text[6] && code < 0x80;
        // The result is not scanned again: "_x005F_x000D_" gives an underscore followed by
        // "x000D_", the literal text "_x000D_".
        result += escape ? static_cast<char>(code) : text.front();
        text.remove_prefix(escape ? escapeLength : 1);
    }
    return result;
}

/// A text is plain, or a series of formatted runs.
std::string TextOf(pugi::xml_node item) {
    std::string text = Child(item, "t").text().get();
    // Only children named exactly "r" count, so the text of other children, such as phonetic
    // hints, stays out.
    for (const pugi::xml_node run : Children(item, "r")) text += Child(run, "t").text().get();
    return Unescape(text);
}

std::vector<std::string> SharedTexts(const pugi::xml_document& document) {
    std::vector<std::string> texts;
    // Cells refer to a text by its position, so an empty one has to keep its place in the list.
    for (const pugi::xml_node item : Children(document.document_element(), "si")) texts.push_back(TextOf(item));
    return texts;
}

/// Some writers store 0.1 as 0.10000000000000001.
std::string NumberText(std::string_view stored) {
    double number = 0;
    // The whole text has to be a number: "12abc" stops early and fails. from_chars accepts no
    // leading space, which is why the caller trims.
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), number);
    if (error != std::errc() || end != stored.data() + stored.size()) Fail("\"{}\" is not a number", stored);
    return fmt::format("{}", number);
}

Sheet::Cell CellValue(pugi::xml_node cell, const std::vector<std::string>& sharedTexts) {
    const std::string_view type = Attribute(cell, "t");
    // An inline text lies in "is" and not in "v", so it has to be handled before the test for an
    // empty value.
    if (type == "inlineStr") return TextOf(Child(cell, "is"));
    const std::string_view value = Child(cell, "v").text().get();
    if (value.empty()) return std::nullopt;
    if (type.empty() || type == "n") return NumberText(Trim(value));
    if (type == "b") return value == "1" || value == "true" ? "true" : "false";
    // Other types, such as the text result of a formula, carry their text in the value itself.
    if (type != "s") return Unescape(value);
    // A text that is no number becomes -1 and fails the same range check. With two shared texts, 0
    // and 1 are valid.
    const int index = ParseInt(value).value_or(-1);
    if (index < 0 || index >= std::ssize(sharedTexts)) Fail("no shared text {}", value);
    return sharedTexts[index];
}

/// A row or cell that does not give its place follows the one before it. Both count from 1.
int RowNumber(std::string_view reference, int previous) {
    // A reference that is no number becomes 0 and is refused below. After row 3, a row without a
    // reference is row 4.
    const int number = reference.empty() ? previous + 1 : ParseInt(reference).value_or(0);
    if (number < 1 || number > maxRows) Fail("row \"{}\" is outside the sheet", reference);
    return number;
}

int ColumnNumber(std::string_view reference, int previous) {
    int number = reference.empty() ? previous + 1 : 0;
    for (const char letter : reference) {
        // Stops at the row's digits, and also once the number is too large, before a long run of
        // letters could overflow it.
        if (letter < 'A' || letter > 'Z' || number > maxColumns) break;
        // Base 26 with A as 1: for "AB12", A gives 1 and B gives 1 * 26 + 2 = 28. A reference
        // without leading capitals stays 0 and is refused.
        number = number * 26 + (letter - 'A' + 1);
    }
    if (number < 1 || number > maxColumns) Fail("cell \"{}\" is outside the sheet", reference);
    return number;
}

template <class T>
T& GrowTo(std::vector<T>& list, int number) {
    // Only ever grows, so a place that lies further back keeps its neighbours. `number` counts
    // from 1 and must not be 0.
    if (std::ssize(list) < number) list.resize(number);
    return list[number - 1];
}

std::vector<Sheet::Row> ReadRows(pugi::xml_node worksheet, const std::vector<std::string>& sharedTexts) {
    std::vector<Sheet::Row> rows;
    int rowNumber = 0;
    size_t cellCount = 0;
    size_t textBytes = 0;
    for (const pugi::xml_node row : Children(Child(worksheet, "sheetData"), "row")) {
        rowNumber = RowNumber(Attribute(row, "r"), rowNumber);
        int columnNumber = 0;
        for (const pugi::xml_node cell : Children(row, "c")) {
            columnNumber = ColumnNumber(Attribute(cell, "r"), columnNumber);
            Sheet::Cell value = CellValue(cell, sharedTexts);
            // The column is already counted, so the next cell still finds its place, but empty
            // cells at the end of a row or sheet do not lengthen it.
            if (!value) continue;

            Sheet::Row& cells = GrowTo(rows, rowNumber);
            // Counts the positions that the row is about to gain, gaps included: a value in column
            // 5 of a row with 2 cells adds 3. The check comes before the growth.
            cellCount += std::max<ptrdiff_t>(0, columnNumber - std::ssize(cells));
            textBytes += value->size();
            if (cellCount > Sheet::mostCells || textBytes > mostBytes) Fail("the sheet is too large");
            GrowTo(cells, columnNumber) = std::move(value);
        }
    }
    return rows;
}

std::optional<Sheet> FirstSheetOf(const Archive& archive) {
    const Path workbookName = Relations(archive, {}).OfType("/officeDocument");
    const pugi::xml_document workbook = archive.ReadXml(workbookName);
    const pugi::xml_node entry = Child(Child(workbook.document_element(), "sheets"), "sheet");
    // A workbook without any sheet is not an error, but gives none.
    if (!entry) return std::nullopt;

    const Relations relations(archive, workbookName);
    const std::string name(Attribute(entry, "name"));
    // The sheet's "id" is the one with a namespace prefix; "sheetId" is a different name and does
    // not match.
    const pugi::xml_document worksheet = archive.ReadXml(relations.WithId(Attribute(entry, "id")));
    if (!worksheet.document_element()) Fail("sheet \"{}\" is missing", name);
    // A workbook without shared texts has no such link and gives an empty list, on which only a
    // cell that refers to one fails.
    const std::vector<std::string> sharedTexts = SharedTexts(archive.ReadXml(relations.OfType("/sharedStrings")));
    return Sheet{name, ReadRows(worksheet.document_element(), sharedTexts)};
}

}  // namespace

std::optional<Sheet> ReadFirstSheet(const Path& file) {
    try {
        // The archive lasts until the call returns, and the Sheet owns its texts, so nothing
        // refers to it afterwards.
        return FirstSheetOf(Archive(file));
    } catch (const Error& error) {
        Fail("{}: {}", file.string(), error.what());
    }
}

}  // namespace horde
