// The first byte picks the table, and the rest is its text.
#include "Fuzz.h"
#include "data/AutoGenerate/Databases.h"

namespace horde::fuzz {
namespace {

const std::vector<std::shared_ptr<TextTable>>& Tables() {
#define HORDE_MAKE_TABLE(typeId, Name) std::shared_ptr<TextTable>(new Name##Database),
    // Built once and kept, so successive inputs load into the same table objects.
    static const std::vector<std::shared_ptr<TextTable>> tables = {HORDE_TABLES(HORDE_MAKE_TABLE)};
    return tables;
}

}  // namespace

std::vector<std::string> Seeds(const Path& content) {
    std::vector<std::string> seeds;
    for (const auto& table : Tables()) {
        const std::string source = ReadText(content / fmt::format("tables/{}.tsv", table->DataName()));
        // The size before the push is the table's index. The source is put into the form LoadText
        // is given: a tab becomes "|*|" and a line feed becomes "\r\n".
        seeds.push_back(static_cast<char>(seeds.size()) + ReplaceAll(ReplaceAll(source, "\t", "|*|"), "\n", "\r\n"));
    }
    return seeds;
}

void Read(std::string_view input) {
    if (input.empty()) return;
    // The cast keeps bytes above 127 from giving a negative index.
    Tables()[static_cast<unsigned char>(input.front()) % Tables().size()]->LoadText(input.substr(1));
}

}  // namespace horde::fuzz
