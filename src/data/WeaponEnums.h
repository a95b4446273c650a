/// The enumerations that the weapon tables share with the battle. The tables hold them as numbers.
#pragma once

namespace horde {

/// An attribute of a weapon that an upgrade can raise.
enum class Property {
    None = -1,
    BulletNum,
    AttackCD,
    AttackPenetrate,
    BombRange,
    SpringbackCnt,
    FlySpeed,
    BulletSize,
    ExistTime,
    ExistRange,
    AttackRange,
    Attack,
    VertigoProbability,
    Repel,
    CriticalHitRate,
    LifeTime,
    OwlRange,
    LaserScale,
};

enum class ECollisionStyle { Circular, Rect, Sector, HollowCircular };

}  // namespace horde
