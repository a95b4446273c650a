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
    /// Takes the monsters that were hit at least `seconds` ago off the list.
    void Expire(float seconds, std::vector<int>& ignoreHitList);
    /// The same for those hit more than `seconds` ago.
    void ExpireOlderThan(float seconds, std::vector<int>& ignoreHitList) {
        Expire(std::nextafter(seconds, std::numeric_limits<float>::infinity()), ignoreHitList);
    }

private:
    struct Hit {
        int entityId = 0;
        float age = 0;
    };

    std::vector<Hit> hits;
};

}  // namespace horde
