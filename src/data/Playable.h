/// The ends of what a battle can play of the tables' numbers, shared by the ranges that the rows declare beside their
/// fields (engine/core/FieldRanges.h).
#pragma once

#include "engine/core/FieldRanges.h"

namespace horde {

/// The monsters alive at once for which a battle frame is measured (benchmarks/BattleFrame.cpp).
inline constexpr int mostMonstersMeasured = 1000;

namespace playable {

inline constexpr Bound none{0, "the least that a battle can play"};
inline constexpr Bound monstersAlive{mostMonstersMeasured,
                                     "the most monsters alive that a battle frame is measured for"};

}  // namespace playable
}  // namespace horde
