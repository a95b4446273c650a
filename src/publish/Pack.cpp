#include "publish/Pack.h"

#include "engine/core/Error.h"
#include "engine/io/Crypto.h"
#include "framework/PackUtil.h"
#include "framework/app/GameApp.h"

namespace horde {

TableSources ReadTables(const Path& folder) {
    TableSources tables;
    for (const Path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() == ".tsv") tables[file.stem()] = ReadText(file);
    }
    return tables;
}

std::string TableText(std::string_view name, std::string_view source) {
    constexpr std::string_view separator = "|*|";
    std::string text;
    size_t columns = 0;
    int number = 0;
    for (std::string_view line : Split(source, "\n")) {
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (Trim(line).empty()) continue;

        const std::vector<std::string_view> cells = Split(line, "\t");
        const std::string converted = ReplaceAll(line, "\t", separator);
        if (line.find('\r') != line.npos || Split(converted, separator) != cells) {
            Fail("{}, line {}: a cell holds a line break or \"{}\"", name, number, separator);
        }
        if (text.empty()) columns = cells.size();
        if (cells.size() > columns)
            Fail("{}, line {}: {} cells under a head of {}", name, number, cells.size(), columns);
        text.append(text.empty() ? "" : "\r\n").append(converted);
    }
    if (text.empty()) Fail("{} has no head line", name);
    return text;
}

std::string MakePack(const TableSources& tables, std::string_view module, std::string_view privateKey) {
    PackUtil::Entries entries;
    for (const auto& [name, source] : tables) entries.Set(name + ".txt", TableText(name, source));
    entries.Set(std::string(GameApp::moduleEntry), std::string(module));
    entries.Set(std::string(GameApp::signatureEntry), Ed25519::Sign(privateKey, module));
    return PackUtil::write(entries);
}

}  // namespace horde
