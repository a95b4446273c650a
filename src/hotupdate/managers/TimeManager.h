/// Game time is the engine's scaled time.
#pragma once

#include "engine/Clock.h"
#include "framework/managers/MainTimeManager.h"
#include "hotupdate/managers/Passive.h"

namespace horde {

// Forwards each reading and the scale to the static Clock and keeps no time of its own, so a scale
// set here holds wherever Clock is read.
class TimeManager final : public Passive<MainTimeManager> {
public:
    float deltaTime() const override { return Clock::DeltaTime(); }
    float realDelta() const override { return Clock::UnscaledDeltaTime(); }
    float Now() const override { return Clock::Time(); }
    float Scale() const override { return Clock::TimeScale(); }
    void SetScale(float value) override { Clock::SetTimeScale(value); }
};

}  // namespace horde
