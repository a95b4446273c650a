/*
 * Opens mutated packs and checks that each table's block lies within the pack. Read must call
 * `prepare` first, since the lookups by name then ask about that pack.
 */
#include "Fuzz.h"
#include "framework/PackUtil.h"

namespace horde::fuzz {
namespace {

constexpr const char* tables[] = {"InitConfig.tsv", "HeadConfig.tsv", "ItemConfig.tsv"};

}  // namespace

std::vector<std::string> Seeds(const Path& content) {
    std::vector<std::string> seeds;
    PackUtil::Entries entries;
    for (const char* name : tables) {
        // The entries pile up, so the seeds hold one, then two, then three tables.
        entries.Set(name, ReadBytes(content / "tables" / name));
        seeds.push_back(PackUtil::write(entries));
        // With the key 0 the header is in the clear, and easier to mutate to some purpose.
        seeds.push_back(PackUtil::prepare(AsFile(seeds.back())));
        seeds.back().front() = 0;
    }
    return seeds;
}

void Read(std::string_view input) {
    const int64_t size = std::ssize(PackUtil::prepare(AsFile(input)));
    for (const char* name : tables) {
        if (!PackUtil::ContainFile(name)) continue;
        const FileData block = PackUtil::GetData(name);
        // Subtracting the start, already known not to be negative, cannot overflow as start plus
        // length could.
        Check(block.start >= 0 && block.length > 0 && block.length <= size - block.start,
              "a block is outside the pack");
    }
}

}  // namespace horde::fuzz
