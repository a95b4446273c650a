/// The shapes in which a wave's monsters appear: rectangle, row, column, solid circle, ring and scatter.
#pragma once

#include <memory>

#include "battle/level/RushCreator.h"
#include "data/MonsterEnums.h"

namespace horde {

/// A value that names no shape gives the scatter.
std::unique_ptr<RushCreator> MakeFormation(EnemyForm form);

}  // namespace horde
