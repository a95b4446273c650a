/*
 * Packs a folder into one file and reads its entries back. A pack is a key byte, the header's
 * length, a header with a record for each entry, and the blocks, each with a key byte of its own.
 * Contents are XORed with their key, so the same operation scrambles and restores. write builds
 * the bytes, and ReadHeader checks them and returns where each block lies. prepare or Hold must
 * put such an index in packIndex before Get can find an entry.
 */
#include "framework/PackUtil.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <span>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/Debug.h"

namespace horde::PackUtil {
namespace {

namespace fs = std::filesystem;
using Index = NameMap<FileData>;

// Only write uses this. Readers take the key from the first byte of the pack.
constexpr char headerKey = 0x5A;
constexpr int blockKeyCount = 255;
constexpr int64_t intSize = 4;
constexpr int64_t headerStart = 1 + intSize;
constexpr int64_t fileDataSize = 2 * intSize;

Index packIndex;
std::optional<std::string> heldPack;  // indexed in place of the stored pack

/// The integer at `offset`, each of its bytes XORed with `key`.
int IntAt(std::string_view bytes, size_t offset, char key = 0) {
    uint32_t value = 0;
    for (int i = 0; i < intSize; ++i) {
        // Low byte first: 2C 01 00 00 gives 300. The cast to unsigned char drops the sign bits
        // that a negative char would spread over the higher bytes.
        value |= uint32_t{static_cast<unsigned char>(bytes.at(offset + i) ^ key)} << 8 * i;
    }
    return static_cast<int>(value);
}

// The first byte is the key, so a block must not be empty. ReadHeader ensures that by asking for a
// length of at least 1.
std::string BlockData(std::string_view block) {
    std::string data;
    wb(data, block.substr(1), block.front());
    return data;
}

bool IsExcluded(const std::string& name, const std::vector<std::string>& exclude) {
    const auto endsWith = [&](std::string_view suffix) { return name.ends_with(suffix); };
    return endsWith(".meta") || std::ranges::any_of(exclude, endsWith);
}

/// Files before sub-folders, each by name, so that the same folder always gives the same order.
void CollectFolder(const Path& folder, const std::string& prefix, const std::vector<std::string>& exclude,
                   Entries& entries) {
    std::vector<fs::directory_entry> listing(fs::directory_iterator(folder), {});
    std::ranges::sort(listing, {}, [](const auto& item) { return std::pair(item.is_directory(), item.path()); });
    for (const fs::directory_entry& item : listing) {
        const std::string name = prefix + ReplaceAll(item.path().filename().string(), "\\", "/");
        if (item.is_directory()) {
            CollectFolder(item.path(), name + "/", exclude, entries);
        } else if (!IsExcluded(name, exclude)) {
            // Can happen where file names may hold a backslash: a file "a\b" and a file "b" in the
            // folder "a" both become "a/b".
            if (entries.Contains(name)) Fail("two files would be packed as {}", name);
            entries.Set(name, ReadBytes(item.path()));
        }
    }
}

/// Reads the header, unscrambling it as it goes and trusting none of its numbers. The bytes are left as they are, so
/// that a pack can be checked without a copy of it.
Index ReadHeader(std::string_view bytes, std::string_view source) {
    const auto require = [&](bool sound, std::string_view problem) {
        if (!sound) Fail("damaged pack {}: {}", source, problem);
    };
    const int64_t size = std::ssize(bytes);
    // Must come first, since the key and the length are read from these bytes.
    require(size >= headerStart, "it ends before its header");
    const char key = bytes.front();
    const int64_t headerLength = IntAt(bytes, 1, key);
    require(headerLength >= 0 && headerStart + headerLength <= size, "its header does not fit in it");
    require(headerLength <= maxHeaderLength, "its header is longer than the game can index");
    const int64_t headerEnd = headerStart + headerLength;

    Index index;
    for (int64_t record = headerStart; record < headerEnd;) {
        require(record + intSize <= headerEnd, "its header ends inside a record");
        const int64_t nameStart = record + intSize;
        // The stored length counts the name and the two block integers but not itself: a name of 5
        // bytes has 13 here.
        const int64_t nameEnd = nameStart + IntAt(bytes, record, key) - fileDataSize;
        record = nameEnd + fileDataSize;
        // With this, each turn moves `record` on by at least 12 bytes, so the loop ends. A
        // negative name length fails here.
        require(nameEnd >= nameStart && record <= headerEnd, "a record does not fit in its header");

        const FileData block{IntAt(bytes, nameEnd, key), IntAt(bytes, nameEnd + intSize, key)};
        // The sum is made in 64 bits, as two large ints could overflow.
        require(block.start >= 0 && block.length >= 1 && int64_t{block.start} + block.length <= size,
                "a block does not fit in it");
        std::string name;
        wb(name, bytes.substr(nameStart, nameEnd - nameStart), key);
        require(index.emplace(std::move(name), block).second, "a name occurs twice");
    }
    return index;
}

// Normalising first settles inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
// becomes "../b" and does not. An empty name has no filename, so it is turned down before begin()
// is read.
bool NamesFileInsideFolder(const std::string& name) {
    const Path path = Path(name).lexically_normal();
    // The system would read the name only as far as a null byte.
    if (name.find('\0') != std::string::npos || path.has_root_path() || !path.has_filename()) return false;
    return *path.begin() != ".." && path != ".";
}

}  // namespace

Path Root() {
    Path root = StoredPack(Engine::Current().folders.persistent).parent_path();
    fs::create_directories(root);
    return root;
}

Path StoredPack() {
    // The braces choose the overload that takes a folder, and only its file name is used. Going
    // through Root creates the folder.
    return Root() / StoredPack({}).filename();
}

Path StoredPack(const Path& folder) {
    return folder / "Metadata" / "game.dat";
}

void pack(const Path& root, const Path& outPath, const std::vector<std::string>& exclude) {
    // Done before collecting, so that an old pack lying under `root` does not end up in the new
    // one.
    fs::remove(outPath);
    ReplaceFile(outPath, write(collect(root, exclude)));
}

Entries collect(const Path& root, const std::vector<std::string>& exclude) {
    Entries entries;
    CollectFolder(root, "", exclude, entries);
    return entries;
}

// Block starts count from the beginning of the pack, so the header's length is summed up first.
// One entry "a" with 3 bytes of data has a header of 4 + 1 + 8 = 13, a block at 5 + 13 = 18 of
// length 4, and 22 bytes in all. Both later loops must visit the entries in the same order.
std::string write(const Entries& entries) {
    int64_t headerLength = 0;
    for (const auto& [name, data] : entries) headerLength += intSize + std::ssize(name) + fileDataSize;
    Debug::Log("header 长度{}", headerLength);

    std::string bytes(1, headerKey);
    wi(bytes, headerLength, headerKey);
    int64_t start = headerStart + headerLength;
    for (const auto& [name, data] : entries) {
        const int64_t blockLength = std::ssize(data) + 1;
        wi(bytes, std::ssize(name) + fileDataSize, headerKey);
        wb(bytes, name, headerKey);
        wi(bytes, start, headerKey);
        wi(bytes, blockLength, headerKey);
        start += blockLength;
    }

    for (const auto& [name, data] : entries) {
        const char blockKey = static_cast<char>(Random::Range(0, blockKeyCount));
        bytes += blockKey;
        wb(bytes, data, blockKey);
    }
    return bytes;
}

void wi(std::string& file, int64_t num, char key) {
    if (!std::in_range<int>(num)) Fail("the pack would be larger than 2 GB");
    for (int i = 0; i < intSize; ++i) wbunit(file, static_cast<char>(num >> 8 * i), key);
}

// Appends first and then XORs just the appended part. Given scrambled bytes and their key, it
// appends the plain ones.
void wb(std::string& file, std::string_view bytes, char key) {
    const size_t from = file.size();
    file += bytes;
    dec(file, from, bytes.size(), key);
}

void wbunit(std::string& file, char byte, char key) {
    file += static_cast<char>(byte ^ key);
}

// Forgets the previous pack first, so a file that fails to load leaves no entries. An empty file
// counts as a pack without any. The returned bytes have a readable header, but their blocks are
// still scrambled.
std::string prepare(const Path& path) {
    packIndex.clear();
    heldPack.reset();
    std::string bytes = ReadBytes(path);
    if (bytes.empty()) return bytes;
    packIndex = ReadHeader(bytes, path.string());
    // The length has to be restored before the next line reads it without a key.
    dec(bytes, 1, intSize, bytes.front());
    dec(bytes, headerStart, IntAt(bytes, 1), bytes.front());
    return bytes;
}

InMemory::InMemory(std::string_view bytes, std::string_view source) : bytes(bytes) {
    if (!bytes.empty()) index = ReadHeader(bytes, source);
}

std::string InMemory::Get(std::string_view name) const {
    const auto found = index.find(name);
    if (found == index.end()) Fail("the pack has no entry {}", name);
    return BlockData(std::string_view(bytes).substr(found->second.start, found->second.length));
}

void Hold(std::string bytes) {
    // Indexed into a local first, so that a damaged pack throws while the previous one stays in
    // use.
    Index index = ReadHeader(bytes, "held in memory");
    packIndex = std::move(index);
    heldPack = std::move(bytes);
}

// Unless a pack is held, the bytes come from the stored file, so packIndex must have been made
// from that same file.
std::string Get(std::string_view name) {
    const FileData place = GetData(name);
    if (heldPack) return BlockData(std::string_view(*heldPack).substr(place.start, place.length));
    const Path path = StoredPack();
    std::ifstream file(path, std::ios::binary);
    char key = 0;
    // One less than the block, whose first byte is the key.
    std::string data(place.length - 1, 0);
    if (!file.seekg(place.start).get(key).read(data.data(), std::ssize(data))) {
        Fail("cannot read {} from {}", name, path.string());
    }
    dec(data, 0, data.size(), key);
    return data;
}

FileData GetData(std::string_view name) {
    const auto found = packIndex.find(name);
    if (found == packIndex.end()) Fail("the pack has no entry {}", name);
    return found->second;
}

bool ContainFile(std::string_view name) {
    Debug::Log("判断{}", name);
    return packIndex.contains(name);
}

// Goes through prepare, so it replaces the shared index and drops a held pack.
void unpack(const Path& filepath, const Path& root) {
    const std::string bytes = prepare(filepath);
    // All names are checked before the first write, so a bad one leaves the folder untouched.
    for (const auto& [name, place] : packIndex) {
        if (!NamesFileInsideFolder(name)) Fail("pack entry {} names no file inside {}", name, root.string());
    }
    // In order of name, so that an entry named as the temporary file of "a" is written after that file has gone.
    for (const auto& [name, place] : packIndex) {
        const Path target = fs::absolute(root / Path(name).lexically_normal());
        fs::create_directories(target.parent_path());
        ReplaceFile(target, BlockData(std::string_view(bytes).substr(place.start, place.length)));
    }
}

void dec(std::string& bytes, size_t from, size_t len, char pwd) {
    // Compares by subtraction because from + len could wrap around.
    if (from > bytes.size() || len > bytes.size() - from) Fail("{} bytes from {} are out of range", len, from);
    for (char& byte : std::span(bytes).subspan(from, len)) byte ^= pwd;
}

}  // namespace horde::PackUtil
