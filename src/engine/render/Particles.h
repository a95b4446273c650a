/// Throws copies of its sprite out from its node, starting anew at each activation. A particle is a function of its
/// number and age, so nothing is simulated, and the game's random source is left alone.
#pragma once

#include "engine/core/FieldRanges.h"
#include "engine/render/Drawable.h"

namespace horde {

class Particles final : public Drawable {
public:
    struct Particle {
        Vector2 position;  // local
        float size;
        float alpha;
    };

    Particles() : Drawable(Kind::Particles) {}

    void ForEachParticle(const std::function<void(const Particle&)>& visit) const;

    float duration = 1;  // seconds over which `count` particles are born
    bool loop = true;
    int count = 12;
    float lifeTime = 0.5f;
    float radius = 0;  // of the disc in which they are born
    float speed = 1;   // outward
    Vector2 drift;     // added to every particle's velocity
    float size = 0.2f;
    float simulationSpeed = 1;

    HORDE_MORE_FIELDS(Drawable, duration, loop, count, lifeTime, radius, speed, drift, size, simulationSpeed)
    // Placing 10,000 takes about 0.5 ms a frame, as long as a whole battle frame of 300 monsters; 100,000 take 6 ms.
    HORDE_RANGES(HORDE_RANGE(count, {}, Bound{10000, "the most particles that a frame is measured for"}))

private:
    void OnEnable() override { time = 0; }
    void OnUpdate() override;

    float time = 0;
};

}  // namespace horde
