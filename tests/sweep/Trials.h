/// The slips that the sweep tries: shipped content with one piece taken out or misspelt. Each trial is the one file
/// that it changes, with that file's new text; the rest of the content stays as shipped.
#pragma once

#include <string>
#include <vector>

#include "engine/io/Files.h"

namespace horde {

struct Trial {
    std::string what;                   // "tables/MonsterConfig.tsv: row 1001 taken out"
    Path file;                          // relative to the content folder
    std::string text;                   // the file as the trial leaves it
    std::vector<std::string> mentions;  // a refusal names one of these: the file's name, or the row's key
};

/// Each row of each table taken out, each column head misspelt, and each monster's skill group taken out, in that
/// order. Blank lines and a table without rows give none.
std::vector<Trial> TrialsOf(const Path& content);

}  // namespace horde
