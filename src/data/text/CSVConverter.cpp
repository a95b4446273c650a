#include "data/text/CSVConverter.h"

#include "data/text/ExcelConverter.h"

namespace horde::CSVConverter {

std::string Quoted(std::string_view value) {
    return fmt::format("{}{}{}", value.starts_with('"') ? "" : "\"", value, value.ends_with('"') ? "" : "\"");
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
