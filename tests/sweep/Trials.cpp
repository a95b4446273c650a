#include "sweep/Trials.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <random>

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

/// The rows of a table by key, each as its cells by field name.
std::map<std::string, std::map<std::string, std::string>> RowsOf(const Path& content, std::string_view table) {
    std::map<std::string, std::map<std::string, std::string>> rows;
    const std::string text = ReadText(content / fmt::format("tables/{}.tsv", table));
    const std::vector<std::string_view> lines = Split(text, "\n");
    if (lines.empty()) return rows;
    std::vector<std::string> fields;
    for (const std::string_view head : Split(Trim(lines[0]), "\t")) {
        fields.emplace_back(head.substr(head.rfind('/') == head.npos ? 0 : head.rfind('/') + 1));
    }
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = Split(Trim(lines[line]), "\t");
        if (cells.empty() || cells[0].empty()) continue;
        auto& row = rows[std::string(cells[0])];
        for (size_t cell = 0; cell < std::min(cells.size(), fields.size()); ++cell) row[fields[cell]] = cells[cell];
    }
    return rows;
}

/// What a battle reaches when it meets a row of a table: a monster comes, a group's wave starts, a level is played,
/// a weapon is held, a piece of equipment worn; any other row is looked up by its key, or its table walked whole.
/// How the build's messages name a row: "row 1001", "1001 names no row", or a key that says what it is on its own,
/// as "window UIHome": one with a letter in it, or one too long to be taken for a line or a count.
std::vector<std::string> RowPlaces(const std::string& key) {
    std::vector<std::string> places{"row " + key, key + " names no row"};
    constexpr size_t longKey = 5;
    if (key.size() >= longKey ||
        std::ranges::any_of(key, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        places.push_back(key);
    }
    return places;
}

/// A row that is gone is met when the game looks for it, or walks its table without it.
std::vector<std::string> ReachOf(std::string_view table, const std::string& key, bool gone = false) {
    if (table == "MonsterConfig") return {"skill groups " + key};
    if (table == "LevelGroupConfig") return {"LevelGroupConfig " + key};
    if (!gone && (table == "LevelConfig" || table == "HeroSkillConfig" || table == "EquipConfig")) {
        return {fmt::format("{} {}", table, key)};
    }
    return {fmt::format("{} {}", table, key), fmt::format("{} *", table)};
}

/// The soak's level, weapon or piece of equipment for a trial of a table's row.
void Aim(Trial& trial, std::string_view table, const std::string& key) {
    if (table == "LevelConfig") trial.level = ParseInt(key);
    if (table == "HeroSkillConfig") trial.weapon = ParseInt(key);
    if (table == "EquipConfig") trial.piece = ParseInt(key);
}

void AddTableTrials(const Path& content, const Path& file, std::vector<Trial>& trials) {
    const std::string table = file.stem().string();
    // A group taken out never starts, so it is reached when its wave comes, as its rush row tells.
    std::map<std::string, std::map<std::string, std::string>> rushes, groups, steps;
    if (table == "LevelGroupConfig") {
        rushes = RowsOf(content, "LevelProcessConfig");
        groups = RowsOf(content, table);
    }
    if (table == "HeroBattleExpConfig") steps = RowsOf(content, table);
    const std::string text = ReadText(content / file);
    const std::vector<std::string_view> lines = LinesOf(text);
    if (lines.size() < 2) return;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::string_view row = Trim(lines[line]);
        if (row.empty()) continue;
        const std::string key(row.substr(0, row.find('\t')));
        std::vector<std::string_view> kept = lines;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(line));
        trials.push_back({.what = fmt::format("{}: row {} (line {}) taken out", file.string(), key, line + 1),
                          .file = file,
                          .text = Joined(kept),
                          .places = RowPlaces(key),
                          .reach = ReachOf(table, key, true)});
        // A level, weapon or piece that is gone cannot be played, held or worn: the battles must come to look for it.
        // Nothing names a group or a curve's step by its key, so a message tells what is left without it: the level
        // whose battle lacks the group, beside the groups' file, or the level that the curve lacks.
        if (table == "LevelGroupConfig" && rushes.contains(groups[key]["rushId"])) {
            auto& rush = rushes[groups[key]["rushId"]];
            trials.back().reach = {fmt::format("wave {}/{}", rush["level"], rush["wave"])};
            trials.back().places.push_back("row " + rush["level"]);
        }
        if (table == "HeroBattleExpConfig") {
            trials.back().places.push_back(fmt::format("level {} is missing", steps[key]["level"]));
        }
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
        trials.push_back({.what = fmt::format("{}: column {} misspelt as {}", file.string(), field, typed),
                          .file = file,
                          .text = Joined(changed),
                          .places = {"column " + typed, fmt::format("column {}", field)},
                          .reach = {table + " *"}});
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
            trials.push_back({.what = fmt::format("{}: monster {}'s skill group {} taken out", file.string(),
                                                  holder.monsterId, holder.skillGroups->at(group)->id),
                              .file = file,
                              .text = SkillFileText(changed),
                              .places = {fmt::format("monster {}", holder.monsterId)},
                              .reach = {fmt::format("skill groups {}", holder.monsterId)}});
        }
    }
}

std::vector<Path> TablesOf(const Path& content) {
    std::vector<Path> tables;
    for (const Path& file : std::filesystem::directory_iterator(content / "tables")) {
        if (file.extension() == ".tsv") tables.push_back(std::filesystem::relative(file, content));
    }
    std::ranges::sort(tables);
    return tables;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

bool HoldsWord(std::string_view line, std::string_view word) {
    for (size_t at = line.find(word); at != line.npos; at = line.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !IsWordCharacter(line[at - 1])) && (end == line.size() || !IsWordCharacter(line[end]))) {
            return true;
        }
    }
    return false;
}

namespace {

/// A plain decimal: digits, with a sign and a fraction or not.
bool IsNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == text.npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    return !whole.empty() && digits(whole) && digits(fraction) && (point == text.npos || !fraction.empty());
}

/// The decimal point moved three places, on the text, so that 0.7 gives 700 and not what a float makes of it.
std::string Thousandfold(std::string_view digits) {
    const size_t point = digits.find('.');
    std::string whole(digits.substr(0, point));
    std::string fraction(point == digits.npos ? "" : digits.substr(point + 1));
    fraction.resize(std::max<size_t>(fraction.size(), 3), '0');
    whole += fraction.substr(0, 3);
    fraction.erase(0, 3);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return fraction.empty() ? whole : whole + "." + fraction;
}

/// The same draw for a field whatever other fields the content holds.
unsigned SeedOf(unsigned seed, std::string_view field) {
    uint32_t hash = 2166136261u ^ seed;
    for (const char c : field) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

/// Up to `most` of `places`, drawn by `seed`, in their order.
template <class Place>
std::vector<Place> Drawn(std::vector<Place> places, size_t most, unsigned seed) {
    if (places.size() <= most) return places;
    std::vector<size_t> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(seed);
    std::shuffle(order.begin(), order.end(), random);
    order.resize(most);
    std::ranges::sort(order);
    std::vector<Place> drawn;
    for (const size_t index : order) drawn.push_back(std::move(places[index]));
    return drawn;
}

void AddTableNumberTrials(const Path& content, const Path& file, size_t rows, unsigned seed,
                          std::vector<Trial>& trials) {
    const std::string table = file.stem().string();
    const std::string text = ReadText(content / file);
    const std::vector<std::string_view> lines = LinesOf(text);
    if (lines.size() < 2) return;
    const auto cellsOf = [](std::string_view line) {
        return Split(line.substr(0, line.find_last_not_of("\r\n") + 1), "\t");
    };
    const std::vector<std::string_view> heads = cellsOf(lines[0]);
    // The key is left to the row sweep: another key is a row taken out and another put in.
    for (size_t column = 1; column < heads.size(); ++column) {
        const std::string_view head = heads[column];
        const std::string field(head.substr(head.rfind('/') == head.npos ? 0 : head.rfind('/') + 1));
        std::vector<size_t> holding;
        for (size_t line = 1; line < lines.size(); ++line) {
            const std::vector<std::string_view> cells = cellsOf(lines[line]);
            if (column < cells.size() && IsNumber(cells[column])) holding.push_back(line);
        }
        for (const size_t line : Drawn(holding, rows, SeedOf(seed, table + "." + field))) {
            std::vector<std::string_view> cells = cellsOf(lines[line]);
            const std::string key(cells[0]);
            const std::string number(cells[column]);
            std::vector<std::string> places = RowPlaces(key);
            places.insert(places.end(), {fmt::format("line {}", line + 1), "column " + field});
            for (const auto& [slip, said] : NumberSlips(number, "")) {
                cells[column] = slip;
                std::string changedLine;
                for (size_t cell = 0; cell < cells.size(); ++cell) {
                    changedLine += fmt::format("{}{}", cell ? "\t" : "", cells[cell]);
                }
                changedLine += lines[line].substr(lines[line].find_last_not_of("\r\n") + 1);
                std::vector<std::string_view> changed = lines;
                changed[line] = changedLine;
                Trial trial{
                    .sweep = Trial::Sweep::Numbers,
                    .what = fmt::format("{}: row {}, column {}: {} made {}", file.string(), key, field, number, said),
                    .file = file,
                    .text = Joined(changed),
                    .places = RowPlaces(key),
                    .reach = ReachOf(table, key)};
                Aim(trial, table, key);
                trials.push_back(std::move(trial));
            }
        }
    }
}

/// A curtain record is its fields between commas, up to a semicolon; a field past the plain ones may hold events,
/// split by '_', whose parts are split by '|' and '+'.
void AddCurtainNumberTrials(const Path& content, size_t rows, unsigned seed, std::vector<Trial>& trials) {
    const Path file = "text/Barrage.txt";
    const std::string text = ReadText(content / file);
    struct Place {
        size_t at, size;
        int line;
        std::string id;
    };
    std::map<std::string, std::vector<Place>> fields;  // by field index, and part for events
    size_t lineStart = 0;
    for (int line = 1; lineStart < text.size(); ++line) {
        const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view record(text.data() + lineStart, lineEnd - lineStart);
        const std::string id(record.substr(0, record.find(',')));
        size_t start = 0;
        for (int field = 0; start <= record.size(); ++field) {
            const size_t end = std::min(record.find_first_of(",;\r", start), record.size());
            const std::string_view cell = record.substr(start, end - start);
            if (field >= 2) {
                size_t partStart = 0;
                for (int part = 0; partStart <= cell.size(); ++part) {
                    const size_t partEnd = std::min(cell.find_first_of("_|+", partStart), cell.size());
                    const std::string_view piece = cell.substr(partStart, partEnd - partStart);
                    const std::string name = cell.find_first_of("_|+") == cell.npos
                                                 ? fmt::format("field {}", field + 1)
                                                 : fmt::format("field {}, part {}", field + 1, part + 1);
                    if (IsNumber(piece))
                        fields[name].push_back({lineStart + start + partStart, piece.size(), line, id});
                    partStart = partEnd + 1;
                }
            }
            if (end == record.size() || record[end] != ',') break;
            start = end + 1;
        }
        lineStart = lineEnd + 1;
    }
    for (const auto& [name, places] : fields) {
        for (const Place& place : Drawn(places, rows, SeedOf(seed, "curtain " + name))) {
            const std::string number = text.substr(place.at, place.size);
            for (const auto& [slip, said] : NumberSlips(number, "")) {
                std::string changed = text;
                changed.replace(place.at, place.size, slip);
                trials.push_back(
                    {.sweep = Trial::Sweep::Numbers,
                     .what = fmt::format("{}: curtain {}, {}: {} made {}", file.string(), place.id, name, number, said),
                     .file = file,
                     .text = std::move(changed),
                     .places = {"record " + place.id, "curtain " + place.id, fmt::format("line {}", place.line)},
                     .reach = {"curtain " + place.id}});
            }
        }
    }
}

/// The numbers of the monsters' skill file, found on its text so that the rest stays as written. Each is named by the
/// keys above it, such as "skillGroups.skillList.paramDic.moveRatio".
void AddSkillNumberTrials(const Path& content, size_t rows, unsigned seed, std::vector<Trial>& trials) {
    const Path file = "Resources/MonsterSkill/monsterSkill.json";
    const std::string text = ReadText(content / file);
    struct Place {
        size_t at, size;
        std::string monster, group;
    };
    std::map<std::string, std::vector<Place>> fields;
    std::vector<std::string> keys;  // of each open object or array, and the last key read in it
    std::string key, monster, group;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            const size_t end = text.find('"', at + 1);  // the file's keys and names hold no escaped quote
            const std::string word = text.substr(at + 1, end - at - 1);
            const size_t next = text.find_first_not_of(" \t\r\n", end + 1);
            if (next != text.npos && text[next] == ':') key = word;
            at = end;
        } else if (c == '{' || c == '[') {
            keys.push_back(key);
            key.clear();
        } else if (c == '}' || c == ']') {
            if (!keys.empty()) keys.pop_back();
            key.clear();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const size_t end = text.find_first_of(",}] \t\r\n", at);
            const std::string number = text.substr(at, end - at);
            // The depth tells a monster's id, its groups' ids and the rest apart.
            if (key == "monsterId" && keys.size() == 2) monster = number;
            if (key == "id" && keys.size() == 4) group = number;
            std::string name;
            for (const std::string& above : keys) name += above.empty() ? "" : above + ".";
            name += key;
            if (IsNumber(number) && key != "monsterId" && !(key == "id" && keys.size() == 4)) {
                fields[name].push_back({at, number.size(), monster, group});
            }
            at = end - 1;
        }
    }
    for (const auto& [name, places] : fields) {
        for (const Place& place : Drawn(places, rows, SeedOf(seed, "skill " + name))) {
            const std::string number = text.substr(place.at, place.size);
            const bool trigger = name.find("triggerParam") != name.npos;
            for (const auto& [slip, said] : NumberSlips(number, "null")) {
                std::string changed = text;
                changed.replace(place.at, place.size, slip);
                trials.push_back(
                    {.sweep = Trial::Sweep::Numbers,
                     .what = fmt::format("{}: monster {}, group {}, {}: {} made {}", file.string(), place.monster,
                                         place.group, name, number, said),
                     .file = file,
                     .text = std::move(changed),
                     .places = {"monster " + place.monster},
                     // A trigger decides whether the group runs at all, so it is reached when the monster comes.
                     .reach = {trigger ? "skill groups " + place.monster
                                       : fmt::format("skill group {}/{}", place.monster, place.group)}});
            }
        }
    }
}

}  // namespace

std::vector<Trial> RowTrialsOf(const Path& content) {
    std::vector<Trial> trials;
    for (const Path& table : TablesOf(content)) AddTableTrials(content, table, trials);
    AddSkillGroupTrials(content, trials);
    return trials;
}

std::vector<Trial> NumberTrialsOf(const Path& content, size_t rows, unsigned seed) {
    std::vector<Trial> trials;
    for (const Path& table : TablesOf(content)) AddTableNumberTrials(content, table, rows, seed, trials);
    AddCurtainNumberTrials(content, rows, seed, trials);
    AddSkillNumberTrials(content, rows, seed, trials);
    return trials;
}

bool Names(const Trial& trial, std::string_view output) {
    const std::string file = trial.file.filename().string();
    for (const std::string_view line : Split(output, "\n")) {
        if (!HoldsWord(line, file)) continue;
        if (std::ranges::any_of(trial.places, [&](const std::string& place) { return HoldsWord(line, place); })) {
            return true;
        }
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> NumberSlips(std::string_view number, std::string_view empty) {
    const bool negative = number.starts_with('-');
    const std::string_view digits = negative ? number.substr(1) : number;
    const bool zero = digits.find_first_not_of("0.") == digits.npos;
    std::vector<std::pair<std::string, std::string>> slips;
    if (!zero) {
        slips.emplace_back("0", "0");
        slips.emplace_back(negative ? std::string(digits) : "-" + std::string(digits), "its sign turned");
        slips.emplace_back((negative ? "-" : "") + Thousandfold(digits), "times 1000");
    }
    slips.emplace_back(empty, "empty");
    return slips;
}

}  // namespace horde
