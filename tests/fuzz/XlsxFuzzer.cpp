// A mutated archive seldom gets past its checksums. So an input that is no archive is taken as the texts of a
// workbook's entries, with a form feed between them, and zipped here.
#include <zip.h>

#include "Fuzz.h"
#include "data/text/ExcelConverter.h"
#include "engine/core/Strings.h"

namespace horde::fuzz {
namespace {

constexpr size_t seedRows = 4;

// The text at each position in an input goes in under the name at the same position here. Texts
// beyond the fifth are dropped, and with fewer the last entries are missing.
constexpr const char* entryNames[] = {"sheet.xml", "texts.xml", "book.xml", "_rels/book.xml.rels", "_rels/.rels"};
constexpr std::string_view lastThreeEntries =
    R"(<workbook><sheets><sheet name="Table" r:id="1"/></sheets></workbook>)"
    "\f"
    R"(<Relationships><Relationship Id="1" Type="/worksheet" Target="sheet.xml"/>)"
    R"(<Relationship Id="2" Type="/sharedStrings" Target="/texts.xml"/></Relationships>)"
    "\f"
    R"(<Relationships><Relationship Type="/officeDocument" Target="book.xml"/></Relationships>)";

std::string Zipped(std::string_view entries, int method) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up its hold on the source, so this extra one keeps the bytes
    // readable until the zip_source_free below.
    zip_source_keep(memory);
    zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    const std::vector<std::string_view> texts = Split(entries, "\f");
    for (size_t i = 0; i < std::min(texts.size(), std::size(entryNames)); ++i) {
        // libzip neither copies nor frees this buffer and reads it only in zip_close, so `entries`
        // must outlive that call.
        zip_file_add(zip, entryNames[i], zip_source_buffer(zip, texts[i].data(), texts[i].size(), 0), 0);
        zip_set_file_compression(zip, i, method, 0);
    }
    zip_stat_t status;
    // The order matters: the archive is written on closing, and only then is its size known.
    Check(zip_close(zip) == 0 && zip_source_stat(memory, &status) == 0, "cannot make the archive");
    std::string bytes(status.size, 0);
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return bytes;
}

/// The first lines of a table, and a row of the cell kinds that no table has.
std::string EntriesOf(std::string_view table) {
    std::string rows;
    std::string texts;
    int textCount = 0;
    const std::vector<std::string_view> lines = Split(table, "\n");
    for (size_t row = 0; row < std::min(lines.size(), seedRows); ++row) {
        rows += fmt::format(R"(<row r="{}">)", row + 1);
        for (const std::string_view cell : Split(lines[row], "\t")) {
            // A number stands in its cell; any other text goes to the shared strings, and the cell
            // holds its index. With "7", "Sword" and "Bow" in the first row, the cells hold 7, 0
            // and 1.
            const bool isNumber = ParseFloat(cell).has_value();
            rows += isNumber ? fmt::format("<c><v>{}</v></c>", cell)
                             : fmt::format(R"(<c t="s"><v>{}</v></c>)", textCount++);
            if (!isNumber) texts += fmt::format("<si><t>{}</t></si>", cell);
        }
        rows += "</row>";
    }
    // This row has no number, its first cell claims row 9, and its second cell has no position at
    // all.
    rows += R"(<row><c r="B9" t="b"><v>1</v></c><c t="inlineStr"><is><r><t>#_x000D_</t></r></is></c></row>)";
    return fmt::format("<worksheet><sheetData>{}</sheetData></worksheet>\f<sst>{}</sst>\f{}", rows, texts,
                       lastThreeEntries);
}

}  // namespace

std::vector<std::string> Seeds(const Path& content) {
    std::vector<std::string> seeds;
    for (const Path& table : std::filesystem::directory_iterator(content / "tables")) {
        seeds.push_back(EntriesOf(ReadText(table)));
        seeds.push_back(Zipped(seeds.back(), ZIP_CM_DEFLATE));
    }
    return seeds;
}

void Read(std::string_view input) {
    // Zip archives with entries begin with "PK", so the zipped seeds go in as they are, and
    // everything else is zipped first, without compression.
    ExcelConverter::ReadTableSheet(input.starts_with("PK") ? AsFile(input) : AsFile(Zipped(input, ZIP_CM_STORE)));
}

}  // namespace horde::fuzz
