/// The ends of what a battle can play of the tables' numbers, shared by the ranges that the rows declare beside their
/// fields (engine/core/FieldRanges.h), and the reasons of the fields that take any value.
#pragma once

#include <string_view>

#include "engine/core/FieldRanges.h"
#include "framework/GameConfig.h"

namespace horde {

/// The monsters alive at once for which a battle frame is measured (benchmarks/BattleFrame.cpp).
inline constexpr int mostMonstersMeasured = 1000;
/// The projectiles of one attack that a battle has been played with, all fired in one frame: a first battle so plays
/// at half a millisecond a frame, while five times as many take six.
inline constexpr int mostProjectilesTried = 1000;

namespace playable {

inline constexpr Bound none{0, "the least that a battle can play"};
inline constexpr Bound monstersAlive{mostMonstersMeasured,
                                     "the most monsters alive that a battle frame is measured for"};
inline constexpr Bound projectilesAtOnce{mostProjectilesTried,
                                         "the most projectiles of one attack that a battle has been played with"};
inline constexpr Bound firstValue{1, "the battle reads the first"};
inline constexpr Bound someSize{0, "a monster of no size fits no formation, so its groups never come", true};
inline constexpr Bound forwards{0, "below it the weapon's shots fly away from their aim, and the monsters live on"};
inline constexpr Bound harms{0, "below it the weapon's hits take no life, and the monsters live on"};
/// A monster much faster or larger than these can be left where no shot reaches it, and its wave never ends.
inline constexpr float fastestMonsterPlayed = 300;
inline constexpr Bound fastestMonster{fastestMonsterPlayed,
                                      "the fastest that a monster has played the first battle at: at 400 the last "
                                      "monster of a wave went unhit, and the battle stalled"};
inline constexpr Bound fastestWave{fastestMonsterPlayed / 2,
                                   "at it the fastest monster that is shipped, of speed 2, runs at the fastest played"};
inline constexpr Bound largestMonster{100,
                                      "the largest that a monster has played the first battle at: at 200 its wave "
                                      "formed outside the arena, and the battle stalled"};
inline constexpr Bound largestGroupScale{100,
                                         "the most that a group has been scaled in the first battle: at 300 its "
                                         "monsters formed outside the arena, and the battle stalled"};
/// The arena's corner: the hero walks inside a wall that is built once around the first bounds, so an arena that is
/// narrower leaves it outside (at x -6 it stood there in the first battle), and one of no width has no inside at all.
inline constexpr Bound wallCornerX{GameConfig::WallMinX, "the corner of the wall that the hero walks in"};
inline constexpr Bound wallCornerY{GameConfig::WallMinY, "the corner of the wall that the hero walks in"};
inline constexpr Bound mostPickups{300,
                                   "the most pickups of one death that a first battle has been played with in "
                                   "twice its time: at 1000 it took six times"};
inline constexpr Bound fromTheStart{0,
                                    "a battle's clock starts at it: at -147 a group of the third level's seventh "
                                    "wave never came, and the battle stalled"};
inline constexpr Bound hitTakesLife{0, "a challenge's hit takes at most this life, so at none the battle never ends",
                                    true};

}  // namespace playable

/// Why a field takes any value.
namespace anyBecause {

inline constexpr std::string_view key = "the row's key: any number names its row";
inline constexpr std::string_view id = "an id: what it names is checked as a reference";
inline constexpr std::string_view unread = "read by nothing in the game";
inline constexpr std::string_view tried =
    "0, its sign turned, a thousand times it and an empty cell each played the first battle to its end";
inline constexpr std::string_view triedChallenge =
    "0, its sign turned, a thousand times it and an empty cell each played the first challenge to its end";
inline constexpr std::string_view triedGold =
    "0, its sign turned, a thousand times it and an empty cell each played the first gold battle to its end";
inline constexpr std::string_view life =
    "a factor of the monsters' life, which is the designer's choice: 0, its sign turned and an empty cell each played, "
    "and a thousand times it leaves monsters that the bot cannot kill";
inline constexpr std::string_view attribute = "an amount added to one of the hero's attributes, as an upgrade's is";
inline constexpr std::string_view shown = "read only by a home window, which shows it as it stands";
inline constexpr std::string_view measure =
    "a length, a time or a factor of a battle, which nothing divides by unguarded or counts objects with";
inline constexpr std::string_view looks = "how fast a clip plays or how a sound or window looks, at any value";

}  // namespace anyBecause
}  // namespace horde
