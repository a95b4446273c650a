/// The slips that the sweep tries: shipped content with one piece taken out, misspelt or given another number. Each
/// trial is the one file that it changes, with that file's new text; the rest of the content stays as shipped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"

namespace horde {

struct Trial {
    enum class Sweep { Rows, Numbers };

    Sweep sweep = Sweep::Rows;
    std::string what;  // "tables/MonsterConfig.tsv: row 1001 (line 2) taken out"
    Path file;         // relative to the content folder
    std::string text;  // the file as the trial leaves it
    /// A refusal names the trial when one line of it holds the file's name and one of these, each as a word of its
    /// own: "row 1001", "column size", "monster 1001", as the build's messages give them.
    std::vector<std::string> places;
    /// What a battle must reach for its play to prove the trial, as the soak takes them with --reach; none when the
    /// trial has nothing that a battle can reach, and a battle that plays it to the end is proof enough.
    std::vector<std::string> reach;
    std::optional<int> level;   // the one level that the soak plays, when the trial is of that level
    std::optional<int> weapon;  // that the hero holds from the start
    std::optional<int> piece;   // of equipment, that the hero wears
};

/// Each row of each table taken out, each column head misspelt, and each monster's skill group taken out, in that
/// order. Blank lines and a table without rows give none.
std::vector<Trial> RowTrialsOf(const Path& content);

/// For each number field of each table, of the bullet curtains and of the monsters' skill file: 0, the value with its
/// sign turned, the value times 1000, and an empty cell, each in up to `rows` rows, records or places of the field
/// drawn by `seed`. A slip that leaves the value as it was is left out.
std::vector<Trial> NumberTrialsOf(const Path& content, size_t rows, unsigned seed);

/// Whether `word` stands in `line` with no letter or digit right before or after it.
bool HoldsWord(std::string_view line, std::string_view word);

/// Whether `output` names the file of `trial` and one of its places on one line, each as a word of its own.
bool Names(const Trial& trial, std::string_view output);

/// The slips of a number, as a designer makes them: 0, its sign turned, three zeros too many, and none at all.
/// Each with its description; none that gives the text back.
std::vector<std::pair<std::string, std::string>> NumberSlips(std::string_view number, std::string_view empty);

}  // namespace horde
