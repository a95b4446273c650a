/// How a tween's progress runs from 0 to 1.
#pragma once

#include "engine/core/Fields.h"

namespace horde {

enum class Ease { Linear, OutQuad, InSine, OutSine, InBack, OutBack };
HORDE_ENUM_NAMES(Ease, Linear, OutQuad, InSine, OutSine, InBack, OutBack)

inline constexpr Ease defaultEase = Ease::OutQuad;
/// Carries the back eases 10% past their ends.
inline constexpr float defaultOvershoot = 1.70158f;

float Eased(Ease ease, float t, float overshoot = defaultOvershoot);

}  // namespace horde
