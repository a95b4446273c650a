/// The values of the equipment effects. Equipment skills give them to the hero, who hands them to the entities it
/// makes.
#pragma once

namespace horde {

struct ImPulse {
    bool has = false;
    float ratio = 0;
    float knock = 0;
    float range = 0;

    static const ImPulse None;
};

struct Radia {
    bool has = false;
    float CD = 0;
    bool follow = false;

    static const Radia None;
};

struct BloodEffect {
    float attackRate = 0;
    float interval = 0;
    float duration = 0;
    bool has = false;

    static const BloodEffect None;
};

struct Boom {
    bool has = false;
    float damage = 0;

    static const Boom None;
};

struct Fire {
    float slow = 0;
    bool has = false;
    float duration = 0;

    static const Fire None;
};

inline constexpr ImPulse ImPulse::None{};
inline constexpr Radia Radia::None{};
inline constexpr BloodEffect BloodEffect::None{};
inline constexpr Boom Boom::None{};
inline constexpr Fire Fire::None{};

}  // namespace horde
