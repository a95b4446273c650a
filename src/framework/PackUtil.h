/// Writes and reads the resource pack: the one file in which the module and the tables travel.
///
/// A pack is a key byte K, the header's length, the header, and one block for each entry. Integers are 32 bits,
/// little-endian. The length and the header are XORed with K. A header record is the name's length + 8, the name, the
/// block's offset in the file and the block's length. A block is a random byte R, then the data XORed with R.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace horde {

/// Where an entry's block lies in the pack.
struct FileData {
    int start = 0;
    int length = 0;  // the data's length + 1
};

namespace PackUtil {

/// Entry names with their data.
using Entries = OrderedMap<std::string, std::string>;

/// The pack folder, inside the persistent data folder. Asking for it creates it.
Path Root();
/// "game.dat" in the pack folder.
Path StoredPack();
/// The same in the data folder `folder`, before the engine is up. Asking for it creates nothing.
Path StoredPack(const Path& folder);

/// Packs every file under `root`, but for those whose names end with ".meta" or with one of `exclude`.
void pack(const Path& root, const Path& outPath, const std::vector<std::string>& exclude = {});
/// The two halves of `pack`: the files of a folder, and the bytes of a pack that holds them.
Entries collect(const Path& root, const std::vector<std::string>& exclude = {});
std::string write(const Entries& entries);
/// Append to a pack's bytes, XORed with `key`: an integer that fits 32 bits, several bytes, and one byte.
void wi(std::string& file, int64_t num, char key);
void wb(std::string& file, std::string_view bytes, char key);
void wbunit(std::string& file, char byte, char key);

/// The longest header that a reader indexes; a pack with a longer one is damaged. Every record takes at least 12 bytes,
/// so the index holds at most about 87 000 entries, some 10 MB. A pack of the game's content has a few dozen entries,
/// and a header of a few kilobytes.
constexpr int maxHeaderLength = 1 << 20;

/// Indexes a pack, and returns its bytes with the header unscrambled. A damaged pack throws and leaves no index.
std::string prepare(const Path& path);
/// A pack held in memory and indexed on its own: the stored pack's index is left alone.
class InMemory {
public:
    /// Reads the header of `bytes`, which stay the caller's, unchanged, and must outlive this. A damaged pack throws,
    /// naming `source`.
    InMemory(std::string_view bytes, std::string_view source);
    bool Contains(std::string_view name) const { return index.contains(name); }
    /// A name that the pack lacks throws.
    std::string Get(std::string_view name) const;

private:
    std::string_view bytes;
    NameMap<FileData> index;
};

/// Indexes a pack held in memory, which `Get` then reads in place of the stored one until the next `prepare`: the pack
/// of a run whose disk cannot take it. A damaged pack throws and leaves the index as it was.
void Hold(std::string bytes);
/// An entry's data. Reads the held pack when there is one, else the stored pack, whichever file was indexed.
std::string Get(std::string_view name);
FileData GetData(std::string_view name);
bool ContainFile(std::string_view name);
/// Indexes a pack and writes its entries under `root`. Writes nothing if any name would lead outside it.
void unpack(const Path& filepath, const Path& root);

/// XORs `len` bytes from `from` with `pwd`.
void dec(std::string& bytes, size_t from, size_t len, char pwd);

}  // namespace PackUtil
}  // namespace horde
