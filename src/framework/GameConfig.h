/// The values that the whole game shares. Times are in seconds. A value that is written at run time keeps its new value
/// for the rest of the run.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace horde {

enum class Channel { WeChat, TapTap, Test, Market, Game4399, HaoYou, Game233 };
HORDE_ENUM_NAMES(Channel, WeChat, TapTap, Test, Market, Game4399, HaoYou, Game233)

enum class EPlatformType { WebGL, Android, Editor };
HORDE_ENUM_NAMES(EPlatformType, WebGL, Android, Editor)

enum class PlayerDamageType { None, Collision, Bullet };

namespace GameConfig {

// Screen and start-up
inline int Width = 1125;        // design width in pixels
inline int Height = 2436;       // replaced by the screen's height at the design width
inline int MaxUIHeight = 2436;  // a taller screen gets a mask at the top
inline std::string_view GameVersion = "1.0.0.5";
inline std::string RemoteAddress;  // base of the content folder; comes from the settings
inline std::string_view ReleasePath = "Release";
inline std::string_view DebugPath = "Debug";
inline std::string CatalogPath = "Release";  // the developer chooser can make it DebugPath
inline std::string version = "1.0.1";        // replaced by the text resource "Version"
inline float MinValue = 0.0001f;             // a timer at or below this has run out
inline int ReportErrorMax = 5;               // uncaught exceptions reported in one run
inline float networkWait = 0.5f;             // seconds between network retries
inline std::string channel{EnumName(Channel::Test)};
inline std::string platform{EnumName(EPlatformType::Editor)};
inline bool UsePackInEditor = false;

// Developer switches. Each battle start resets the first six.
inline bool GMTest = false;             // stops the battle clock
inline bool GMMonsterHurtShow = false;  // damage numbers on monsters
inline bool GMRoleHurtShow = false;     // damage numbers on the hero
inline bool GMRoleHurt = false;         // the hero takes a timed test hit
inline bool GMRoleMaxHp = false;        // the hero's life has no cap
inline bool GMMonsterMaxHp = false;     // monsters lose no life
inline float GMTimeScale = 1;           // restored when a paused battle resumes
inline int GMRoleHurtVal = 0;
inline PlayerDamageType GMRoleHurtType = PlayerDamageType::Bullet;
inline float GMRoleHurtTime = 0;  // seconds gathered toward the next test hit
inline bool Debug = true;
inline bool IsShowCollison = false;  // with Debug, shows the outlines of colliders
inline bool ShowGameGMTex = false;
inline bool FreeGift = false;
inline bool FreeAD = false;
inline bool Tutorial = true;
inline int MinTalentIndex = 0;

// Arena and grid. Each level overwrites the five bounds with its own.
inline float AreaSize = 1;    // side of a grid cell
inline int RowCells = 15;     // cells along x
inline int ColumnCells = 17;  // cells along y
// The hero's wall is built once, around these, whatever bounds a level sets later.
inline constexpr float WallMinX = -7.1f;
inline constexpr float WallMinY = -10.8f;
inline float MinX = WallMinX;  // with MinY, the lower left corner of the arena and its grid
inline float MinY = WallMinY;
inline float MapMinX = -9.1f;  // the Map bounds limit the camera
inline float MapMinY = -8;
inline float MapMaxY = 12;
inline int MaxCollision = 3;  // reach of the collision pass, in cells
inline float BigArea = 1.5f;  // an entity of this size or more is big
inline float extraSqueeze = 0.15f;
inline float Sqrt2 = 1.41421f;  // scales vertical distances on the slanted battle plane
inline float RandomDis = 0.4f;  // scatter radius of dropped food
inline float ExpRange = 1.2f;   // scatter radius of dropped experience
inline float SkillMoveSpeed = 2000;
inline float RayAdjustSpeed = 30;

// Hero
inline float HeroBaseSpeed = 3.5f;
inline float HeroScale = 0.95f;
inline float HitIntervalTime = 0.25f;  // the hero's hit window
inline float PickRange = 0.3f;
inline int Defense = 0;
inline float DefensePercent = 0;
inline float autoHpReturnPercent = 0;  // share of full life that each automatic heal restores
inline float AutoReturnHPInterval = 10000;
inline float ArrowDistance = 0.95f;
inline float MeatRecoverLifeRate = 0.4f;  // share of full life that food restores
inline int bloodPropFixedValue = 0;       // added to heals from food and life-steal
inline int PlayerMinHurt = 1;
inline float ReviveProtectTime = 3;
inline float MaxCDReduce = 0.5f;  // the lowest cooldown factor
inline int HeroBaseAttack = 10;
inline int HeroBaseHp = 100;
inline int KnockDownInvincibleCnt = 1;
inline float showRedTween = 0.1f;
inline float showRedInterval = 0.05f;
inline int showRedTime = 2;
/// Main weapon id to the asset names of its normal and super bullets. Filled once at the start.
inline OrderedMap<int, std::vector<std::string>> playerMainBullets;
inline std::array<std::string_view, 5> playerSkillEffects = {"Impulse", "RadiaGuard", "Storm", "SkillFire",
                                                             "SkillBoom"};

// Hits, monsters and pickups
inline float BeheadedRate = 0;  // chance of an instant kill
inline float HolyAttackRate = 0;
inline float HolyAttackVal = 10;  // damage factor
inline float CriticalHitRate = 0;
inline float CriticalHitVal = 2;  // damage factor
inline float KnockBackTime = 0.3f;
inline float KnockRate = 1;  // factor of the knock-back speed
inline float MinKnockTime = 0.1f;
inline float MinKnockSpeed = 0.1f;
inline float AutoDestroyTime = 10;    // how long a monster that does not chase the hero stays
inline float bossHideTime = 0.5f;     // fade-out of a dead boss
inline float PickSpeed = 5;           // a pickup flying to the hero: start speed
inline float PickAddSpeed = 30;       // and acceleration
inline float PickBackSpeed = 3;       // its first move away from the hero: start speed
inline float PickBackAddSpeed = -25;  // and acceleration
inline float ExpStopTime = 0.3f;      // how long new experience lies before it can fly

// Camera and level flow
inline float CameraMove = 10;              // follow speed
inline float NormalWaveCameraMove = 0.5f;  // zoom speed outside boss fights
inline float ViewExtra = 2;                // extra view in boss fights
inline float BossCameraMoveTime = 0.7f;
inline float BossCameraStopTime = 1;
inline float TipAhead = 3;  // by how long a warning precedes its wave
inline float BossTipAhead = 0;
inline float BossFlagDelayTime = 0.1f;
inline float BossFlagSparkleTime = 3.5f;
inline float BossFlagFrequency = 0.2f;  // length of one sparkle step
inline float BossFlagFrequency1 = 0.24f;
inline float ClearEnemyAhead = 1;       // how long before a boss the field is cleared
inline float warnTime = 0.3f;           // one pulse of a spawn marker
inline Color showColor{1, 1, 1, 1};     // a spawn marker at the top of its pulse
inline Color hideColor{1, 1, 1, 0};     // and at the bottom
inline float WinLater = 1;              // from the last boss's death to the result
inline int ReviveLimit = 5;             // pushed revives do not count
inline int MaxSkillLv = 5;              // top level of a weapon
inline int MaxSkillCnt = 5;             // most weapons carried in a battle
inline int FreeSelectSkill = 0;         // extra weapon choices in every battle
inline int MainChallengeSkillCnt = 3;   // extra choices at the start of a challenge
inline float MainChallengeHpTime = 30;  // between a challenge's food drops
inline int MainChallengeHpMaxCnt = 5;
inline float BossDrawMoveTime = 0.3f;
inline float BossDrawStopTime = 2;
inline std::string_view ReviveDesc1 = "距离占领此星球只差一步了！";
inline std::string_view ReviveDesc2 = "继续战斗拿完全部金币！";
inline std::string_view ReviveDesc3 = "复活继续挑战Boss!";

// Outside battle
inline int MinLv = 201001;  // a new player's first chapter
inline int DailyLv = 401001;
inline int DailyChallengeMaxCnt = 1;
inline int MaxPower = 30;
inline int AddPowerSpeed = 1200;
inline int BattlePowerCost = 5;
inline std::array<int, 5> BuyPowerDiamond = {100, 200, 300, 400, 500};
inline int DiamondPowerCnt = 15;
inline int VideoBuyPowerCnt = 3;
inline int VideoPowerCnt = 5;
inline int NormalQuickPower = 15;
inline int OfflineInterval = 600;
inline int OfflineMaxTime = 86400;
inline int QuickOfflineTime = 18000;
inline int NormalQuickOfflineCnt = 3;
inline int VideoQuickOfflineCnt = 1;
inline int BuySBoxMaxCnt = 999;
inline int BuyHBoxMaxCnt = 999;
inline int BuyNBoxMaxCnt = 999;
inline int SBoxBestCnt1 = 10;
inline int SBoxBestCnt2 = 50;
inline int SBoxBestCnt3 = 40;
inline int HBoxBestCnt = 10;
inline int NBoxBestCnt = 10;
inline int SBoxCoin = 300;
inline int HBoxCoin = 300;
inline int NBoxCoin = 80;
inline int FreeDiamondCnt = 3;
inline int FreeCoinCnt = 2;
inline int FreeNBoxVideoInterval = 86400;
inline int FreeHBoxVideoInterval = 259200;
inline int FreeVideoCd = 300;
inline std::array<std::string_view, 4> SuperBoxPro = {"2.10%", "4.50%", "30.00%", "63.40%"};
inline std::array<std::string_view, 4> HighBoxPro = {"0.70%", "10.80%", "28.00%", "60.50%"};
inline std::array<std::string_view, 2> NormalBoxPro = {"33.00%", "67.00%"};

}  // namespace GameConfig

}  // namespace horde
