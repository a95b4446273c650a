/// The enumerations that the monster and wave tables share with the battle. The tables hold them as numbers.
#pragma once

#include "engine/core/Fields.h"

namespace horde {

enum class MonsterType { None, Boss, Elite, Common };
HORDE_ENUM_NAMES(MonsterType, None, Boss, Elite, Common)

/// How a group's monsters move. Player chases the hero.
enum class MoveType { Player = 1, Vertial, Horizontal, Cross };
HORDE_ENUM_NAMES(MoveType, Player, Vertial, Horizontal, Cross)

/// The formation in which a group appears.
enum class EnemyForm { Rectangle, SolidCircle, Row, Column, HollowCircle, Random };
HORDE_ENUM_NAMES(EnemyForm, Rectangle, SolidCircle, Row, Column, HollowCircle, Random)

/// The warning shown ahead of a group.
enum class WaveTip { None, Elite, Boss, Wave };

/// How a monster shows a hit: squashed, or with a flash.
enum class EHitType { None, Jelly, WhiteLight };

}  // namespace horde
