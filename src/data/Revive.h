/// What one revive gives the hero.
#pragma once

namespace horde {

struct Revive {
    float life = 0;    // share of full life
    float attack = 0;  // extra base attack
    float speed = 0;   // extra share of base speed

    static const Revive One;
};

inline constexpr Revive Revive::One{1, 0, 0};

}  // namespace horde
