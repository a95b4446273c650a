/*
 * Turns one random share between 0 and 1 into a number in the asked range. Both Range methods take
 * exactly one share from NextShare, which hands out scripted shares first and only then advances
 * the seeded state.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Numbers.h"

namespace horde {

int RandomSource::Range(int from, int to) {
    // Drawn before the empty-range test, so an empty range uses up a draw too.
    const double share = NextShare();
    // Widened first, as the distance between two ints can overflow an int.
    const int64_t count = std::abs(int64_t{to} - from);
    if (count == 0) return from;
    // A share of 1 would reach the excluded end: Range(0, 3) computes 3 and is held to 2.
    const int64_t steps = std::min(static_cast<int64_t>(share * static_cast<double>(count)), count - 1);
    return static_cast<int>(to > from ? from + steps : from - steps);
}

float RandomSource::Range(float from, float to) {
    const float share = NextShare();
    if (share == 1) return to;
    // Rounding could carry a draw just past the far end.
    const float value = from + (to - from) * share;
    return from < to ? Clamp(value, from, to) : Clamp(value, to, from);
}

void RandomSource::Script(std::vector<float> shares) {
    scripted = std::move(shares);
    // Reversed so that pop_back hands out the first share first.
    std::ranges::reverse(scripted);
}

float RandomSource::NextShare() {
    if (!scripted.empty()) {
        const float share = scripted.back();
        scripted.pop_back();
        return share;
    }
    // SplitMix64. The standard distributions would differ from one library to the next.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // A float holds 24 bits exactly, so both 0 and 1 can come out.
    constexpr float largest24Bits = (1 << 24) - 1;
    return static_cast<float>(bits >> 40) / largest24Bits;
}

RandomSource& Random::Shared() {
    static RandomSource source;
    return source;
}

}  // namespace horde
