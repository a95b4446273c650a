/// The frame count and the clocks, in seconds. All but UtcMilliseconds stand still within a frame.
#pragma once

#include <cstdint>

namespace horde {

class Clock {
public:
    static constexpr float longestFrame = 0.05f;

    /// Counts from 1; 0 before the first frame.
    static int FrameCount() { return state.frame; }
    /// Capped at `longestFrame`, then scaled.
    static float DeltaTime() { return state.delta; }
    static float UnscaledDeltaTime() { return state.unscaledDelta; }
    /// The sum of the scaled deltas.
    static float Time() { return static_cast<float>(state.time); }
    /// Since start-up, neither capped nor scaled. Always above 0.
    static float RealTime() { return static_cast<float>(state.realTime); }
    static double PreciseTime() { return state.time; }
    static double PreciseRealTime() { return state.realTime; }

    static float TimeScale() { return state.scale; }
    /// Takes effect at the next frame.
    static void SetTimeScale(float scale) { state.scale = scale; }
    /// While held, scaled time stands still whatever the scale, which is kept for when it is let go. Takes effect at
    /// the next frame.
    static void Hold(bool held) { state.held = held; }

    static int64_t UtcMilliseconds();

private:
    friend class Engine;
    static void Advance(double elapsed);

    struct State {
        int frame = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        bool held = false;
        double time = 0;
        double realTime = 0.001;
    };
    static State state;
};

}  // namespace horde
