/// The tuning of the weapons and of the level-up offer. Times are in seconds and angles in degrees.
#pragma once

#include <array>

namespace horde::GameSkillConfig {

// For developers
inline constexpr bool UnlockAllSkill = false;
inline constexpr int UseAllSkills = -1;
inline constexpr bool OpenWallShootCnt = true;

// The offer
inline constexpr std::array RollSkillRatio = {1, 2, 5};     // the weights of a new weapon, a level-up and a super
inline constexpr std::array HeroSkillTypeRatio = {50, 50};  // the first decides how often a single attribute is offered

// Snowman
inline constexpr float SnowmanHurtInterval = 0.5f;

// Boomerang
inline constexpr float BumerangFlyTime = 0.8f;
inline constexpr float BumerangStaryTime = 0.5f;
inline constexpr float BumerangAddSpeed = 0.1f;
inline constexpr float SuperBumerangSizeRate = 0.25f;
inline constexpr float SuperBumerangCDRate = -0.2f;
inline constexpr int SuperBumerangBulletCnt = 2;
inline constexpr float SuperBumerangAttackSpeed = 0.1f;

// Slingshot
inline constexpr int SlingshotSpringbackCnt = 3;
inline constexpr int SplittingCnt = 1;

// Submachine gun
inline constexpr float SubmachineGunBulletCntRate = 1;
inline constexpr float SubmachineGunCDRate = -0.2f;

// Fireworks
inline constexpr float CannonBombRangeRate = 0.5f;
inline constexpr int CannonFireworksCnt = 5;
inline constexpr float CannonFireworksBombRange = 0.15f;
inline constexpr float CannonFireworksHurtRate = 0.5f;
inline constexpr float CannonFireworksBombTime = 0.25f;
inline constexpr float FireworksBombTime = 0.1f;
inline constexpr float FireworksInvincibleTime = 0.1f;

// Energy shot
inline constexpr float SuperMissileHurtRate = 0.1f;
inline constexpr float EneygyAddSpeed = 0.1f;
inline constexpr float EneygyMaxSpeed = 10;

// Bow
inline constexpr int WoodenBowSpringbackCnt = 99;
inline constexpr int BowWindSpringbackCnt = 99;

// Owls
inline constexpr float GroupAttackRate = 0;
inline constexpr float GroupAttackTime = 0;
inline constexpr float GroupAttackCD = 0;
inline constexpr float GroupAttackSkillExtDis = 0.7f;

// Lightning
inline constexpr int ArcSpringbackCnt = 5;
inline constexpr float ArcAttackRange = 3;
inline constexpr float ArcAttackRate = 2;
inline constexpr float ThunderCodeVertigoTime = 1;
inline constexpr float ThunderCodeVertigoProbability = 0.1f;

// Mines and robots
inline constexpr float ExplosionCountdown = 0.3f;
inline constexpr float ExplosionCountdown1 = 0.3f;
inline constexpr float RobotDis = 1;
inline constexpr float RobotMinDis = 0.2f;
inline constexpr int RobotMaxCnt = 5;

// Hives and bees
inline constexpr float HoneycombRandomAngle = 360;
inline constexpr float HoneycombRandomRate = 0;
inline constexpr int HoneycombSpringbackCnt = 5;
inline constexpr float BeeFlySpeed = 5;
inline constexpr int BeePassCnt = 2;
inline constexpr float BeeHurtRate = 2;
inline constexpr float BeeCD = 0.3f;
inline constexpr float BeeChangeRatio = 0.25f;
inline constexpr int BeeCnt = 1;
inline constexpr std::array BeeSize = {0.2f, 0.2f};

// Flame thrower
inline constexpr float FlameThrowerBurnHurtRate = 0.8f;
inline constexpr float FlameThrowerBurnProbability = 0.1f;
inline constexpr float FlameThrowerBurnTime = 2;
inline constexpr float FlameThrowerBurnHurnInterval = 0.1f;
inline constexpr float FlameThrowerBurnInterval = 1;
inline constexpr float SuperFlameThrowerBurnInterval = 1;

// Waves
inline constexpr float ShockWaveRandomAngle = 15;
inline constexpr int ShockWaveRandomRate = 3;
inline constexpr float LightWaveRandomAngle = 30;
inline constexpr int LightWaveRandomRate = 6;
inline constexpr float LightWaveSizeRate = 0.5f;
inline constexpr float LightWaveSectorAngle = 62;

// Shotguns
inline constexpr float HazeBulletGunAngle = 6;
inline constexpr float GatelinAttackInterval = 0.4f;
inline constexpr float GatelinBulletRate = 0.01f;
inline constexpr float GatelinCDRate = 0.01f;
inline constexpr float RainbowBulletInterval = 0.1f;

// Fish and shark
inline constexpr float SaltFishInterval = 0.01f;
inline constexpr float SaltFishAngle = 12;
inline constexpr float WhirlwindChopInterval = 0;
inline constexpr float SharkInterval = 0.01f;
inline constexpr float SharkTwoSectionChopp = 0.2f;
inline constexpr float InvincibleSharkMagnification = 1;
inline constexpr float InvincibleSharkTime = 0.8f;
inline constexpr float InvincibleSharkSpeed = 10;
inline constexpr float AddInvincibleSharkSize = 0.2f;
inline constexpr float SickleVampirism = 0.015f;
inline constexpr std::array InvincibleSharkSize = {1.0f, 1.1f};

// Sticks
inline constexpr float WolfTeethStickAngle = 10;
inline constexpr float WolfTeethStickVelocity = 600;
inline constexpr float AddCactusStickSize = 0.5f;

// Daggers
inline constexpr float DaggerBulletAngle = 5;
inline constexpr float DaggerPoisonedHurtRate = 0.1f;
inline constexpr float DaggerPoisonedProbability = 1;
inline constexpr float DaggerPoisonedTime = 2;
inline constexpr float DaggerPoisonedInterval = 0.5f;
inline constexpr float DaggerPoisonedHurnInterval = 0.1f;

// Lasers
inline constexpr float LaserAngleSpeed = 20;
inline constexpr float LaserBurnInterval = 0.25f;
inline constexpr float LaserSizeRate = 0.1f;
inline constexpr float LaserFlySpeed = 30;
inline constexpr float LaserFlyDis = 5;

}  // namespace horde::GameSkillConfig
