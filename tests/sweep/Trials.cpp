#include "sweep/Trials.h"

#include <algorithm>

#include "data/skills/SkillGroupData.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

/// As a hurried hand types it: a letter dropped before the last, or one added to a name too short to lose one.
std::string Misspelt(std::string_view field) {
    std::string typed(field);
    if (typed.size() < 2) return typed + "x";
    typed.erase(typed.size() - 2, 1);
    return typed;
}

/// The lines of a table as the file holds them, each with the line break that follows it.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

std::string Joined(const std::vector<std::string_view>& parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

void AddTableTrials(const Path& content, const Path& file, std::vector<Trial>& trials) {
    const std::string name = file.filename().string();
    const std::string text = ReadText(content / file);
    const std::vector<std::string_view> lines = LinesOf(text);
    if (lines.size() < 2) return;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::string_view row = Trim(lines[line]);
        if (row.empty()) continue;
        const std::string key(row.substr(0, row.find('\t')));
        std::vector<std::string_view> kept = lines;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(line));
        trials.push_back({fmt::format("{}: row {} (line {}) taken out", file.string(), key, line + 1),
                          file,
                          Joined(kept),
                          {name, key}});
    }
    const std::string_view head = lines[0].substr(0, lines[0].find_last_not_of("\r\n") + 1);
    const std::vector<std::string_view> cells = Split(head, "\t");
    for (size_t column = 0; column < cells.size(); ++column) {
        const std::string_view cell = cells[column];
        const size_t slash = cell.rfind('/');
        const std::string_view field = slash == cell.npos ? cell : cell.substr(slash + 1);
        const std::string typed = Misspelt(field);
        std::string newHead;
        for (size_t other = 0; other < cells.size(); ++other) {
            if (other) newHead += '\t';
            newHead += other == column ? std::string(cell.substr(0, cell.size() - field.size())) + typed
                                       : std::string(cells[other]);
        }
        std::vector<std::string_view> changed = lines;
        const std::string firstLine = newHead + std::string(lines[0].substr(head.size()));
        changed[0] = firstLine;
        trials.push_back({fmt::format("{}: column {} misspelt as {}", file.string(), field, typed),
                          file,
                          Joined(changed),
                          {name, typed, std::string(field)}});
    }
}

void AddSkillGroupTrials(const Path& content, std::vector<Trial>& trials) {
    const Path file = "Resources/MonsterSkill/monsterSkill.json";
    const auto monsters = ParseMonsterSkills(ReadText(content / file));
    if (!monsters) return;
    for (size_t monster = 0; monster < monsters->size(); ++monster) {
        const MonsterSkillData& holder = *monsters->at(monster);
        if (!holder.skillGroups) continue;
        for (size_t group = 0; group < holder.skillGroups->size(); ++group) {
            // A copy of the list, so that the shared records are left as read.
            SharedList<MonsterSkillData> changed = *monsters;
            auto without = std::make_shared<MonsterSkillData>(holder);
            without->skillGroups = std::make_shared<SharedList<SkillGroupData>>(*holder.skillGroups);
            without->skillGroups->erase(without->skillGroups->begin() + static_cast<std::ptrdiff_t>(group));
            changed[monster] = without;
            trials.push_back({fmt::format("{}: monster {}'s skill group {} taken out", file.string(), holder.monsterId,
                                          holder.skillGroups->at(group)->id),
                              file,
                              SkillFileText(changed),
                              {file.filename().string(), std::to_string(holder.monsterId)}});
        }
    }
}

}  // namespace

std::vector<Trial> TrialsOf(const Path& content) {
    std::vector<Path> tables;
    for (const Path& file : std::filesystem::directory_iterator(content / "tables")) {
        if (file.extension() == ".tsv") tables.push_back(std::filesystem::relative(file, content));
    }
    std::ranges::sort(tables);
    std::vector<Trial> trials;
    for (const Path& table : tables) AddTableTrials(content, table, trials);
    AddSkillGroupTrials(content, trials);
    return trials;
}

}  // namespace horde
