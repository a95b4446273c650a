/// Moves an interface element back and forth between two points for ever.
#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace horde {

class AutoPlayAnimation final : public Component {
public:
    /// Activates the element. `time` is the length of one way.
    void Show(Vector2 start, Vector2 end, float time);
    /// Stops the element where it is.
    void Clear();

    Ease ease = defaultEase;
    Vector2 from;
    Vector2 to;

    HORDE_MORE_FIELDS(Component, ease, from, to)

private:
    void OnDisable() override { Clear(); }
};

}  // namespace horde
