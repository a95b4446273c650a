/*
 * Writes small workbooks with libxlsxwriter, swaps single entries inside them with libzip, and
 * checks what the spreadsheet readers give back. A test writes a whole workbook first, since an
 * entry can be replaced only in an archive that exists. Sound sheets are compared as sparse rows
 * and as cleaned tables; broken or swollen ones must end in an Error.
 */
#include <xlsxwriter.h>
#include <zip.h>

#include "data/text/ExcelConverter.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

using Rows = std::vector<Sheet::Row>;
constexpr auto none = std::nullopt;

class Spreadsheet : public testing::Test {
protected:
    /// In constant-memory mode the writer puts texts in their cells, and otherwise in the shared list.
    void Write(const std::function<void(lxw_worksheet*, lxw_format*)>& fill, bool inlineTexts = false) {
        // In constant-memory mode a row is flushed once a later one begins, so fill has to write
        // its rows from top to bottom.
        lxw_workbook_options options{.constant_memory = inlineTexts};
        lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        fill(workbook_add_worksheet(workbook, "怪物"), bold);
        worksheet_write_string(workbook_add_worksheet(workbook, "Second"), 0, 0, "never read", nullptr);
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    }

    void WriteTexts(const Rows& rows) {
        Write([&](lxw_worksheet* sheet, lxw_format*) {
            for (lxw_row_t r = 0; r < rows.size(); ++r) {
                for (lxw_col_t c = 0; c < rows[r].size(); ++c) {
                    if (rows[r][c]) worksheet_write_string(sheet, r, c, rows[r][c]->c_str(), nullptr);
                }
            }
        });
    }

    /// For what no sound writer would write.
    void ReplaceEntry(const char* name, std::string_view xml) {
        zip_t* zip = zip_open(file.c_str(), 0, nullptr);
        // The source only points at xml, and libzip reads it during zip_close, so the text must
        // live until then. A temporary argument does, as it lasts until the caller's full
        // expression ends.
        zip_file_add(zip, name, zip_source_buffer(zip, xml.data(), xml.size(), 0), ZIP_FL_OVERWRITE);
        ASSERT_EQ(zip_close(zip), 0);
    }

    TemporaryFolder folder;
    const Path file = folder.path / "table.xlsx";
};

TEST_F(Spreadsheet, ReadsEveryKindOfCellInSparseRows) {
    const auto fill = [](lxw_worksheet* sheet, lxw_format* bold) {
        worksheet_write_string(sheet, 0, 0, "名 <&>\r\n", nullptr);
        worksheet_write_string(sheet, 0, 1, " ", nullptr);
        worksheet_write_number(sheet, 0, 2, 301010100, nullptr);
        worksheet_write_number(sheet, 0, 3, -0.1, nullptr);
        worksheet_write_boolean(sheet, 2, 1, true, nullptr);
        // The writer stores a blank cell only if it has a format, so bold is what puts a real but
        // empty cell here.
        worksheet_write_blank(sheet, 2, 2, bold);
        worksheet_write_formula_num(sheet, 2, 3, "=1+2", nullptr, 3);
        char plain[] = "two ";
        char strong[] = "runs";
        lxw_rich_string_tuple runs[] = {{nullptr, plain}, {bold, strong}};
        lxw_rich_string_tuple* list[] = {&runs[0], &runs[1], nullptr};
        worksheet_write_rich_string(sheet, 3, 27, list, nullptr);
    };
    // Nothing is written to row 1, so it is expected empty. Column 27 is AB, so the rich text
    // follows 27 gaps, its two runs joined.
    Rows expected = {{"名 <&>\r\n", " ", "301010100", "-0.1"}, {}, {none, "true", none, "3"}, Sheet::Row(27)};
    expected.back().push_back("two runs");
    for (const bool inlineTexts : {false, true}) {
        Write(fill, inlineTexts);
        const Sheet sheet = ReadFirstSheet(file).value();
        EXPECT_EQ(sheet.name, "怪物");
        EXPECT_EQ(sheet.rows, expected) << inlineTexts;
    }
}

TEST_F(Spreadsheet, TableLosesNotesAndEmptyRows) {
    // In the first case the "#note" column goes, and so does the row under the head although it
    // holds text. "surplus" lies past the last head, and a row with nothing but such a cell counts
    // as empty. {"2"} is padded with gaps to the three columns left.
    const std::pair<Rows, Rows> cases[] = {
        {{{"id", "#note", none, "hp"},
          {"int"},
          {"1", "x", "gap", "5", "surplus"},
          {none, none, none, none, "x"},
          {"2"}},
         {{"id", none, "hp"}, {"1", "gap", "5"}, {"2", none, none}}},
        {{{"id"}, {}, {"1"}}, {{"id"}, {"1"}}},
        {{{"id"}}, {{"id"}}},
        {{{}, {"no head"}}, {{}, {"no head"}}},
        {{}, {}},
    };
    for (const auto& [written, table] : cases) {
        WriteTexts(written);
        EXPECT_EQ(ExcelConverter::SerializeExcelData(file).value().rows, table);
    }
}

TEST_F(Spreadsheet, DamagedFilesAreRefused) {
    WriteTexts({{"id"}});
    // A sheet ends at row 1048576 and column XFD, so 1048577 and XFE are one too far. The shared
    // list holds "id" and "never read" as 0 and 1, which makes 2 the first index without a text.
    for (const char* row : {R"(<row r="1048577"/>)", R"(<row r="0"/>)", R"(<row><c r="XFE1"/></row>)",
                            R"(<row><c r="ZZZZZZZZZZZZ1"/></row>)", R"(<row><c t="s"><v>2</v></c></row>)",
                            "<row><c><v>1x</v></c></row>", "<row>"}) {
        ReplaceEntry("xl/worksheets/sheet1.xml", fmt::format("<worksheet><sheetData>{}</sheetData></worksheet>", row));
        EXPECT_THROW(ReadFirstSheet(file), Error) << row;
    }
    ReplaceEntry("xl/workbook.xml", "<workbook><sheets/></workbook>");
    EXPECT_FALSE(ReadFirstSheet(file));
    ReplaceEntry("_rels/.rels", "<Relationships/>");
    EXPECT_FALSE(ReadFirstSheet(file));
    ReplaceFile(file, "not a zip");
    EXPECT_THROW(ReadFirstSheet(file), Error);
}

TEST_F(Spreadsheet, ASmallFileCannotAskForUnboundedMemory) {
    const std::string farCell = R"(<row><c r="XFD1"><v>1</v></c></row>)";
    const auto repeated = [](std::string_view text) { return ReplaceAll(std::string(200, '.'), ".", text); };
    const std::string longText(200'000, 'a');
    // Each case repeats a short piece 200 times: 200 rows reaching XFD would be 200 x 16384, or
    // 3,276,800 cells, and 200 uses of the long text 40,000,000 characters. The wide head costs as
    // much once short rows are padded to it.
    const std::pair<const char*, std::string> cases[] = {
        {"far cells", repeated(farCell)},
        {"a wide head", farCell + repeated("<row><c><v>1</v></c></row>")},
        {"one long text in many cells", repeated(R"(<row><c t="s"><v>0</v></c></row>)")},
        {"an entry that packs well", repeated(longText)},
    };
    WriteTexts({{"id"}});
    ReplaceEntry("xl/sharedStrings.xml", fmt::format("<sst><si><t>{}</t></si></sst>", longText));
    for (const auto& [name, rows] : cases) {
        ReplaceEntry("xl/worksheets/sheet1.xml", fmt::format("<worksheet><sheetData>{}</sheetData></worksheet>", rows));
        EXPECT_THROW(ExcelConverter::ReadTableSheet(file), Error) << name;
    }
}

}  // namespace
}  // namespace horde
