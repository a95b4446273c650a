/// How long ago a lasting projectile hit each monster of its ignore list, so that it can hit them again.
#pragma once

#include <cmath>
#include <limits>
#include <vector>

namespace horde {

class RehitTimer {
public:
    void Clear() { hits.clear(); }
    void NoteHit(int entityId) { hits.push_back({entityId, 0}); }
    void Advance(float delta);
    /// A hit that may be repeated once `seconds` have been counted down, frame by frame.
    void NoteHitFor(int entityId, float seconds) { hits.push_back({entityId, seconds}); }
    /// Counts the waits of `NoteHitFor` down, and takes the monsters whose wait has run out off the list.
    void CountDown(float delta, std::vector<int>& ignoreHitList);
    /// Takes the monsters that were hit at least `seconds` ago off the list.
    void Expire(float seconds, std::vector<int>& ignoreHitList);
    /// The same for those hit more than `seconds` ago.
    void ExpireOlderThan(float seconds, std::vector<int>& ignoreHitList) {
        Expire(std::nextafter(seconds, std::numeric_limits<float>::infinity()), ignoreHitList);
    }

private:
    struct Hit {
        int entityId = 0;
        float age = 0;  // or, for `NoteHitFor`, the seconds left
    };

    std::vector<Hit> hits;
};

}  // namespace horde
