/*
 * Maps a tween's linear progress to eased progress with one formula per ease.
 */
#include "engine/motion/Ease.h"

#include "engine/core/Numbers.h"

namespace horde {

float Eased(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        // InBack mirrored in both directions: at t = 0 it gives 1 - InBack(1) = 0, and its dip
        // below 0 becomes a rise above 1.
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t, overshoot);
    }
    return t;
}

}  // namespace horde
