/// One event of a bullet curtain as it runs on one emitter or one bullet.
#pragma once

#include <algorithm>

#include "data/skills/Barrage.h"

namespace horde {

struct EventProgress {
    /// Whether the event acts in this frame, which then counts toward its duration. `holds` judges one condition.
    template <class Judge>
    bool Advance(float delta, const Judge& holds) {
        if (event->duration > 0 && duration >= event->duration) return false;
        if (!std::ranges::all_of(event->conds, holds)) return false;
        duration += delta;
        return true;
    }

    const BarrageEvent* event;
    float duration = 0;  // seconds in which the event has acted
};

inline bool Meets(float value, const CondBatch& condition) {
    switch (condition.cond) {
        case Cond::GreaterThan: return value > condition.param;
        case Cond::EqualTo: return value == condition.param;
        case Cond::LessThan: return value < condition.param;
    }
    return true;
}

/// What the event adds to its property in one frame.
inline float Change(const BarrageEvent& event, float delta) {
    return event.changeType == EventChangeType::Decrease ? -event.para * delta : event.para * delta;
}

}  // namespace horde
