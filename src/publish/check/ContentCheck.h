/// Finds what in content/ would stop the game, or leave a battle that cannot be played, before a player meets it: a
/// design table that is missing, does not load, holds a cell that does not read or a key twice, or is empty where a
/// start or a battle needs rows; a row that a start or a battle looks up and does not find; a template or scene that
/// does not build, or is not what the row that names it needs; a bullet-curtain text or skill file that the game
/// cannot read. The checks run the game's own readers and lookups.
#pragma once

#include <string>
#include <vector>

#include "publish/Pack.h"

namespace horde {

/// Each problem names its file, with the row or line, and says what is wrong. Empty when the game can load it all.
/// `tables` are those of content/tables, as ReadTables gives them.
std::vector<std::string> ContentProblems(const Path& content, const TableSources& tables);

}  // namespace horde
