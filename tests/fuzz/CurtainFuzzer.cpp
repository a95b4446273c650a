/*
 * Checks that each curtain ParseBarrages accepts from a mutated text is written as a text that
 * reads back the same. The seeds are the whole barrage file and each of its records alone.
 */
#include "Fuzz.h"
#include "data/skills/Barrage.h"
#include "engine/core/Strings.h"

namespace horde::fuzz {

std::vector<std::string> Seeds(const Path& content) {
    const std::string text = ReadText(content / "text/Barrage.txt");
    std::vector<std::string> seeds = {text};
    for (const std::string_view record : Split(text, ";")) seeds.emplace_back(record);
    return seeds;
}

void Read(std::string_view input) {
    for (const auto& [id, curtain] : ParseBarrages(input)) {
        CheckRoundTrip(Util::ObjectToString(curtain),
                       [](std::string_view text) { return Util::ObjectToString(Util::StringToObject(text)); });
    }
}

}  // namespace horde::fuzz
