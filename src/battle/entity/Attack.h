/// The formula of the hero's damage. A source of damage takes a snapshot of the hero when it is made, and turns that
/// into a number against each monster that it hits.
#pragma once

namespace horde {

class Enemy;

/// Shares that are added to 1 before it multiplies the attack.
struct AttackBonuses {
    float exAttack = 0;
    float exEnemyHurt = 0;  // times the share of its life that the monster has left
    float exFullLifeEnemyHurt = 0;
    float exEliteAttack = 0;  // against elites and bosses
};

namespace Util {

/// Takes the snapshot.
void InitBulletOrPlayerTrigger(float& attack, AttackBonuses& bonuses);
float FullAttack(float attack, const AttackBonuses& bonuses, const Enemy& other, float attackRatio, float extraAttack);

/// Fills GameConfig::playerMainBullets, once.
void InitPlayerMainBullets();

}  // namespace Util
}  // namespace horde
