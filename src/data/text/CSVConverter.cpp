#include "data/text/CSVConverter.h"

#include "data/text/ExcelConverter.h"
#include "engine/core/Strings.h"

namespace horde::CSVConverter {

std::string Quoted(std::string_view value) {
    return fmt::format("{}{}{}", value.starts_with('"') ? "" : "\"", value, value.ends_with('"') ? "" : "\"");
}

bool ParseFlag(std::string_view text) {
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
