/// The seedable random source. The game draws from the shared one, so a battle repeats for the same seed and input.
#pragma once

#include <cstdint>
#include <vector>

namespace horde {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }

    /// From `from` up to but without `to`. An empty range gives `from`; a reversed one counts down from it.
    int Range(int from, int to);
    /// Both ends included; they may be reversed.
    float Range(float from, float to);

    /// Fixes the next draws, each as a share of its range: 0 gives `from`, 1 the last possible value.
    void Script(std::vector<float> shares);

private:
    float NextShare();

    uint64_t state;
    std::vector<float> scripted;  // the next draw is at the back
};

namespace Random {

RandomSource& Shared();

inline int Range(int from, int to) {
    return Shared().Range(from, to);
}

inline float Range(float from, float to) {
    return Shared().Range(from, to);
}

}  // namespace Random
}  // namespace horde
