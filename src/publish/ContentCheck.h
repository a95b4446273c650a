/// Finds what in content/ would stop the game, before a player meets it: a design table that is missing or does not
/// load, a row that names no template, a bullet-curtain text or skill file that the game cannot read. The checks run
/// the game's own readers, so they say no more and no less than the game would.
#pragma once

#include <string>
#include <vector>

#include "publish/Pack.h"

namespace horde {

/// Each problem names its file, with the row or line, and says what is wrong. Empty when the game can load it all.
/// `tables` are those of content/tables, as ReadTables gives them.
std::vector<std::string> ContentProblems(const Path& content, const TableSources& tables);

}  // namespace horde
