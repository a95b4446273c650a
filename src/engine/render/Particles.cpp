/*
 * Works out the living particles afresh at each visit, from the time since activation alone.
 */
#include "engine/render/Particles.h"

#include "engine/Clock.h"
#include "engine/core/Random.h"

namespace horde {

void Particles::OnUpdate() {
    time += Clock::DeltaTime() * simulationSpeed;
}

void Particles::ForEachParticle(const std::function<void(const Particle&)>& visit) const {
    if (count <= 0 || duration <= 0 || lifeTime <= 0) return;
    const float interval = duration / static_cast<float>(count);
    // With an interval of 0.1, a lifetime of 0.5 and time 2.04, numbers 16 to 20 are alive.
    const int oldest = std::max(0, CeilToInt((time - lifeTime) / interval));
    // The cap below the largest int keeps ++number from overflowing.
    const int newest = std::min(FloorToInt(time / interval), loop ? std::numeric_limits<int>::max() - 1 : count - 1);
    for (int number = oldest; number <= newest; ++number) {
        // Seeded by number, so a particle draws the same values in every frame.
        RandomSource random(number);
        const float age = time - static_cast<float>(number) * interval;
        const Vector2 outward = Rotated(Vector2(1, 0), random.Range(0.0f, 360.0f));
        // The square root spreads births evenly over the disc's area.
        const float start = radius * std::sqrt(random.Range(0.0f, 1.0f));
        const float left = Clamp01(1 - age / lifeTime);
        visit({outward * (start + speed * random.Range(0.5f, 1.0f) * age) + drift * age, size * Lerp(0.4f, 1.0f, left),
               left});
    }
}

}  // namespace horde
