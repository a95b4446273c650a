/// The enumerations that all entities share.
#pragma once

namespace horde {

/// Die lasts as long as the death animation. Release lasts from its end until the object's next use.
enum class EntityState { Live, Die, Release };

/// Normal is a kill; Boss, cleared to make way for a boss; Suicide, the end of a monster's route.
enum class DeathReason { Normal, Tool, Boss, Suicide };

enum class EFace { Left, Right };

/// The markers on a body: invincible, stunned, healing, level-up, slowed, hastened, reviving.
enum class ERoleState { None, wudi, xuanyun, huixue, shengji, reduceSpeed, addSpeed, fuHuo };

enum class EDeBuffType { None, AddSpeed, ReduceSpeed, Freeze, Burn, Vertigo, Poisoned, WolfBlood, StrikeBlood };

/// The look of a damage number.
enum class Damage { Normal = 1, Big, Super, Recover, Poison };

/// The badge beside it: critical, holy, instant kill.
enum class DamageSkill { None, BaoJi, God, Kill };

/// Priorities in crowd avoidance.
namespace CollisionValue {
inline constexpr int Base = 1;
inline constexpr int Fast = 2;
inline constexpr int Knock = 3;
inline constexpr int Boss = 4;
}  // namespace CollisionValue

}  // namespace horde
