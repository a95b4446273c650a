/*
 * Steps the one static clock state that its readers share; UTC time bypasses it and asks the
 * current engine's clock port.
 */
#include "engine/Clock.h"

#include <algorithm>

#include "engine/Engine.h"

namespace horde {

Clock::State Clock::state;

int64_t Clock::UtcMilliseconds() {
    return Engine::Current().ports.clock.UtcMilliseconds();
}

void Clock::Advance(double elapsed) {
    ++state.frame;
    // A stall of 0.3 s moves scaled time by 0.05 at scale 1, while realTime gains the full 0.3.
    state.unscaledDelta = std::min(static_cast<float>(elapsed), longestFrame);
    state.delta = state.held ? 0 : state.unscaledDelta * state.scale;
    state.time += state.delta;
    state.realTime += elapsed;
}

}  // namespace horde
