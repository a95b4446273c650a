/// What is asked of a soak run, and how each of its battles is to be played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace horde {

class RandomSource;
struct LevelConfigData;

struct SoakOptions {
    std::optional<int> battles;  // by default, a few rounds of the levels
    int seed = 1;
    std::optional<int> level;
    std::vector<int> wear;      // pieces of equipment, in place of drawn ones
    bool plain = false;         // for balancing: an attentive player at 60 frames a second, who never pauses or revives
    bool each = false;          // a line for each battle
    std::optional<int> weapon;  // a weapon that the hero holds from the start of each battle, beside the worn one
    /// Pieces of content, as "kind key" (a table's name and a row's key, "curtain" and an id, ...): the run ends with
    /// the first battle that reaches one of them, and says which.
    std::vector<std::string> reach;
};

struct Plan {
    enum class Input { Direct, Keys, Pointer };  // the last two go through the real windows
    enum class Leaving { Never, ToResume, ForGood };
    enum class Moment { Any, Paused, HeroDown, BossEntering, Won };

    /// The game must have booted.
    static Plan Draw(const LevelConfigData& level, const SoakOptions& options, RandomSource& random);

    const LevelConfigData* level = nullptr;
    int weaponPiece = -1;
    int skillPiece = -1;
    std::optional<int> weapon;
    Input input = Input::Direct;
    float frameSeconds = 1.0f / 60;
    bool unevenFrames = false;
    float pausesPerSecond = 0;
    float idleSeconds = 0;  // for which the bot stands still at the start
    int revives = 0;        // that it accepts
    Leaving leaving = Leaving::Never;
    float leavingTime = 0;  // seconds of play, after which it waits for the moment
    Moment leavingMoment = Moment::Any;
};

}  // namespace horde
