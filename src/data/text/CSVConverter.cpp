/*
 * Holds the converters' parts that depend on no type: quoting, flags, error texts and the split of
 * a comma-separated text into its first line and the rest.
 */
#include "data/text/CSVConverter.h"

#include <algorithm>
#include <limits>

#include "data/text/ExcelConverter.h"
#include "engine/core/Strings.h"

namespace horde::CSVConverter {

std::string Quoted(std::string_view value) {
    return fmt::format("{}{}{}", value.starts_with('"') ? "" : "\"", value, value.ends_with('"') ? "" : "\"");
}

// Called once parsing has failed, so a cell of digits alone must be out of range: "3000000000" is
// told as above 2147483647, while "12a" is no integer.
void FailInteger(std::string_view cell) {
    std::string_view digits = Trim(cell);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        Fail("expected an integer");
    }
    if (negative) Fail("below {}, the least that this column holds", std::numeric_limits<int>::min());
    Fail("above {}, the most that this column holds", std::numeric_limits<int>::max());
}

bool ParseFlag(std::string_view text) {
    // Lowering and trimming come first, so " True" passes; the error still quotes the cell as
    // written.
    const std::string flag = ToLower(Trim(text));
    if (flag != "true" && flag != "false") Fail("\"{}\" is not true or false", text);
    return flag == "true";
}

std::vector<std::string> SerializeCSVParameter(std::string_view text) {
    return ExcelConverter::SplitLines(text, ",").front();
}

std::vector<std::vector<std::string>> SerializeCSVData(std::string_view text) {
    auto lines = ExcelConverter::SplitLines(text, ",");
    lines.erase(lines.begin());
    return lines;
}

}  // namespace horde::CSVConverter
