/// The weapon ids, 301TTNN00: TT is the kind and NN the weapon. A super has the NN of its base weapon.
#pragma once

namespace horde::HeroSkill {

// Starting weapons
inline constexpr int Pistol = 301010100;
inline constexpr int WolfTeethStick = 301010200;
inline constexpr int SaltedFish = 301010300;
inline constexpr int HazeBulletGun = 301010400;
inline constexpr int SniperGun = 301010500;
inline constexpr int Lightsaber = 301010600;
inline constexpr int Dagger = 301010700;
// What a hero holds who wears no weapon, as a new player does
inline constexpr int Unequipped = Pistol;

// Their supers
inline constexpr int SubmachineGun = 301020100;
inline constexpr int CactusStick = 301020200;
inline constexpr int InvincibleShark = 301020300;
inline constexpr int Gatelin = 301020400;
inline constexpr int SuperSoaker = 301020500;
inline constexpr int HeroKingSword = 301020600;
inline constexpr int SuperDagger = 301020700;

// Weapons offered at a level-up
inline constexpr int Firework = 301030100;
inline constexpr int Slingshot = 301030200;
inline constexpr int EnergyShot = 301030300;
inline constexpr int Bumerang = 301030400;
inline constexpr int Snowman = 301030500;
inline constexpr int WoodenBow = 301030600;
inline constexpr int Owl = 301030700;
inline constexpr int ThunderCode = 301030800;
inline constexpr int Honeycomb = 301030900;
inline constexpr int Mine = 301031000;
inline constexpr int ShockWave = 301031100;
inline constexpr int Laser = 301031200;

// Their supers
inline constexpr int RoyalSaluteCannon = 301040100;
inline constexpr int SuperSlingshot = 301040200;
inline constexpr int SuperMissile = 301040300;
inline constexpr int SuperBumerang = 301040400;
inline constexpr int ColdSnowman = 301040500;
inline constexpr int BowWind = 301040600;
inline constexpr int GroupAttack = 301040700;
inline constexpr int ArcElectricity = 301040800;
inline constexpr int SuperHoneycomb = 301040900;
inline constexpr int ExplodRobot = 301041000;
inline constexpr int LightWave = 301041100;
inline constexpr int SuperLaser = 301041200;

}  // namespace horde::HeroSkill
