/*
 * Turns the command line into SoakOptions, runs one Soak with them and reports the outcome as the
 * exit status. Parsing finishes before the Soak is built, so a malformed command line costs no
 * battle. What the battles themselves find is printed by the Soak; only bad usage and escaped
 * exceptions are written to standard error here.
 */
#include <charconv>
#include <span>

#include "soak/Soak.h"
#include "support/HeadlessEngine.h"

namespace horde {
namespace {

constexpr std::string_view usage = R"(usage: scripts/soak [OPTION]...
Plays battles with a bot, without a display, and fails on an error, a stall or a leak.

  --battles N   how many; by default three for each level
  --seed S      the same seed plays the same battles (default 1)
  --sanitize    use the build with the sanitizers
  --each        print a line for each battle
  --level ID    play only this level
  --wear ID     wear this piece of equipment; may be given for each slot
  --plain       for balancing: 60 frames a second, nothing worn, no pauses, revives or leaving
  --content DIR play the content of that folder in place of the checkout's
  --weapon ID   the hero holds this weapon from the start of each battle, beside the worn one
  --reach PIECE end with the first battle that reaches this piece of content, and say so; may be given more than
                once. A piece is a table's name and a row's key ("MonsterConfig 1001": the row was looked up),
                "LevelGroupConfig GROUP" (its wave came), "curtain ID" (a monster fired it), "skill groups MONSTER"
                (a monster of that id came), "skill group MONSTER/GROUP" (it ran that group)
)";

// Gives nothing as soon as one word is unknown or lacks a proper value. A repeated option
// overwrites its earlier value, except --wear and --reach, which accumulate.
std::optional<SoakOptions> ParseOptions(std::span<char*> words) {
    SoakOptions options;
    bool valid = true;
    for (size_t i = 0; i < words.size() && valid; ++i) {
        // Moves `i` on to the option's value, so call it once per option. A missing value becomes
        // empty text, which fails to parse like "12x" (left-over characters), "-1" or a number too
        // big for an int; each clears `valid`, which ends the loop.
        const auto number = [&] {
            const std::string_view text = ++i < words.size() ? words[i] : "";
            int value = 0;
            const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
            valid = error == std::errc() && end == text.end() && value >= 0;
            return value;
        };
        const std::string_view word = words[i];
        if (word == "--battles") {
            options.battles = number();
        } else if (word == "--seed") {
            options.seed = number();
        } else if (word == "--level") {
            options.level = number();
        } else if (word == "--wear") {
            options.wear.push_back(number());
        } else if (word == "--each") {
            options.each = true;
        } else if (word == "--plain") {
            options.plain = true;
        } else if (word == "--weapon") {
            options.weapon = number();
        } else if (word == "--reach" && i + 1 < words.size()) {
            options.reach.emplace_back(words[++i]);
        } else if (word == "--content" && i + 1 < words.size()) {
            // Takes effect at once rather than through the options.
            UseContent(words[++i]);
        } else {
            valid = false;
        }
    }
    return valid ? std::optional(options) : std::nullopt;
}

}  // namespace
}  // namespace horde

// Exits with 0 after a run without errors or stalls, 1 after a failed one or an exception, and 2
// for bad usage.
int main(int argc, char** argv) {
    const auto options = horde::ParseOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", horde::usage);
        return 2;
    }
    try {
        return horde::Soak(*options).Run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return 1;
    }
}
