/*
 * Turns the hero's values into damage. A source calls InitBulletOrPlayerTrigger once, then
 * FullAttack for each monster it hits, so later changes to the hero do not alter it; the elite
 * talent alone is read at the moment of the hit.
 */
#include "battle/entity/Attack.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainPlayerManager.h"

namespace horde::Util {

void InitBulletOrPlayerTrigger(float& attack, AttackBonuses& bonuses) {
    const Player& hero = GameContext::Entity().Hero();
    attack = hero.Attack() * (1 + hero.ExBaseAttack());
    bonuses = {hero.ExAttack(), hero.ExEnemyHurt(), hero.ExFullLifeEnemyHurt(), hero.ExEliteAttack()};
}

// Bonuses add up before they multiply. An attack of 100 with exAttack 0.2 and exEnemyHurt 0.4,
// against a monster at half life, has a factor of 1.4; at a ratio of 2 that makes 280.
float FullAttack(float attack, const AttackBonuses& bonuses, const Enemy& other, float attackRatio, float extraAttack) {
    float factor = 1 + bonuses.exAttack + other.GetHPRatio() * bonuses.exEnemyHurt;
    if (bonuses.exFullLifeEnemyHurt > 0 && other.IsFull()) factor += bonuses.exFullLifeEnemyHurt;
    // Depends on the order of the enum: every type before Common gets this bonus, and Elite gets
    // the talent on top.
    if (other.monsterType < MonsterType::Common) factor += bonuses.exEliteAttack;
    if (other.monsterType == MonsterType::Elite) {
        factor += AppContext::Player().GetTalentAtt(EEvolutionAtt::EliteMonsterAddHurt, 100);
    }
    return (factor + extraAttack) * attack * attackRatio;
}

void InitPlayerMainBullets() {
    if (!GameConfig::playerMainBullets.empty()) return;
    GameConfig::playerMainBullets = {
        {301010100, {"PistolBullet", "SubmachineGunBullet"}},
        {301010700, {"DaggerBullet", "SuperDaggerBullet"}},
        {301010300, {"SaltedFishBullet", "InvincibleSharkBullet"}},
        {301010600, {"LightsaberBullet", "HeroKingSwordBullet"}},
        {301010200, {"WolfTeethStickBullet", "CactusStickBullet"}},
        {301010400, {"HazeBulletGunBullet", "GatelinBullet"}},
    };
}

}  // namespace horde::Util
