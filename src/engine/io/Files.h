/// Whole-file reading and writing. Bytes travel in a std::string. A failure is an Error that names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace horde {

using Path = std::filesystem::path;

std::string ReadBytes(const Path& path);
/// The content without its byte-order mark.
std::string ReadText(const Path& path);
/// None when there is no such file; still an error when there is one that cannot be read.
std::optional<std::string> ReadTextIfExists(const Path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes a temporary file, syncs it and renames it, so that `path` always holds the old bytes or the new ones. The
/// temporary file's name is the process's own, so that two processes that replace one file never meet in it.
void ReplaceFile(const Path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
/// Gives `copy`, a name that nothing holds, the bytes of `file`, which stays as it is: a second name for the same file
/// where the disk allows one, otherwise a copy that is synced before it takes the name. Since ReplaceFile never writes
/// into a file, the two part when `file` is next replaced.
void KeepCopy(const Path& file, const Path& copy);
/// Removes, in `folder` and below, the temporary files of ReplaceFile that a process ended as it wrote them, known by
/// their names (`save.json.1234.tmp`): other files that end in ".tmp" stay. One whose file is missing and which holds
/// whole JSON may be the only copy of it, and takes its place instead (the newest such one, when there are several).
/// Only for a folder that no other process writes to; a file that cannot be removed stays.
void RemoveLeftTemporaryFiles(const Path& folder);
/// Adds all of the bytes at the end or, when the disk refuses some of them, none.
void AppendToFile(const Path& path, std::string_view bytes);

}  // namespace horde
