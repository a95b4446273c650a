/// Makes the resource pack from the design tables and the hot-update module.
#pragma once

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace horde {

/// Tab-separated texts by table name.
using TableSources = NameMap<std::string>;

/// Every "<name>.tsv" of a folder.
TableSources ReadTables(const Path& folder);

/// The form that the game reads: "|*|" between cells, CR LF between lines, and no blank line. What the game could not
/// load, or would load differently, is an error that names the table and the line.
std::string TableText(std::string_view name, std::string_view source);

/// The line of `source` from which line `textLine` of its TableText comes.
int SourceLine(std::string_view source, int textLine);

/// The bytes of a pack of the tables, the module and the module's signature.
std::string MakePack(const TableSources& tables, std::string_view module, std::string_view privateKey);

/// Writes Lua.pack and Lua.meta into `folder`: the pack of content/tables with the module. Content that the game could
/// not load is an error that lists every problem, and leaves neither file behind, not even those of an earlier run.
void PublishPack(const Path& content, std::string_view module, std::string_view privateKey, const Path& folder);

}  // namespace horde
