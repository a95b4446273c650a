/// The small types through which weapons, pickups and equipment talk to the hero.
#pragma once

#include <functional>

namespace horde {

/// Why the invincible marker shows.
enum class WudiReason { Revive, Hurt, Equip };

enum class EAddHpType { Food, Vampirism, LvUp };

enum class RoleBehaviorType { None, Idle, Run, Shoot, Die };

/// How the main weapon shows its readiness.
enum class EPlayerCDShowType { None, CDBar, SingleLineBullet, MultilineBullet };

/// An aura that slows the monsters near the hero.
struct EnemySlow {
    float sqrtDis = 0;  // its radius, squared
    float slow = 0;     // factor of their speed
};

/// Gets the frame's delta.
using OnTick = std::function<void(float)>;

/// The cooldown slots of the equipment effects.
namespace SkillTimer {
inline constexpr int Storm = 0;
inline constexpr int Impulse = 1;
inline constexpr int RecoverImpulse = 2;
inline constexpr int RulerImpulse = 3;
inline constexpr int HitRadia = 4;
inline constexpr int Boom = 5;
inline constexpr int Count = 6;
}  // namespace SkillTimer

}  // namespace horde
