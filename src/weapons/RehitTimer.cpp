#include "weapons/RehitTimer.h"

namespace horde {

void RehitTimer::Advance(float delta) {
    for (Hit& hit : hits) hit.age += delta;
}

void RehitTimer::Expire(float seconds, std::vector<int>& ignoreHitList) {
    const auto isDue = [seconds](const Hit& hit) { return hit.age >= seconds; };
    for (const Hit& hit : hits) {
        if (isDue(hit)) std::erase(ignoreHitList, hit.entityId);
    }
    std::erase_if(hits, isDue);
}

void RehitTimer::CountDown(float delta, std::vector<int>& ignoreHitList) {
    for (Hit& hit : hits) hit.age -= delta;
    const auto isDue = [](const Hit& hit) { return hit.age <= 0; };
    for (const Hit& hit : hits) {
        if (isDue(hit)) std::erase(ignoreHitList, hit.entityId);
    }
    std::erase_if(hits, isDue);
}

}  // namespace horde
