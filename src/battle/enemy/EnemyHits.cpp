// What a hit does to a monster: the special rolls, the damage, the knock-back and the flinch.
#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/LevelRows.h"
#include "engine/core/Random.h"
#include "framework/CoroutineManager.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

// How many times its base a hit must be for its number to look big.
constexpr float bigHit = 10;
// Read against the strict comparisons in LookOf.
constexpr float superHit = 100;
constexpr float squashedScale = 0.7f;

float Roll() {
    return Random::Range(0.0f, 1.0f);
}

// Both limits are exclusive: on a base of 10, a damage of 100 is exactly ten times and stays
// Normal, 101 looks Big and 1001 looks Super.
Damage LookOf(int64_t damage, float baseHurt) {
    const float times = static_cast<float>(damage) / baseHurt;
    return times > superHit ? Damage::Super : times > bigHit ? Damage::Big : Damage::Normal;
}

float FacingOf(const Node& body) {
    return body.LocalScale().x < 0 ? -1.0f : 1.0f;
}

// Half the knock-back time, because Squash plays two such tweens in a row, in and back out.
float FlinchTime() {
    return GameConfig::KnockBackTime * 0.5f;
}

}  // namespace

// Answers the damage after the strike, the cap and the floor at 0, even when the developer switch
// leaves the life untouched.
int64_t Enemy::Hit(int64_t damage, float baseHurt, float extraCriticalHitRate, bool canStrike, Damage damageType) {
    if (bChallengeDieAni) return 0;
    // Comes first because RollStrike rewrites the damage through its reference; the look, the cap
    // and the life below all work on the raised amount.
    const DamageSkill banner = canStrike ? RollStrike(damage, extraCriticalHitRate) : DamageSkill::None;
    // Only Normal gives way to a look chosen by size, so poison keeps its own.
    if (damageType == Damage::Normal) damageType = LookOf(damage, baseHurt);
    // The cap also binds the instant kills: with a cap of 50, a strike worth the whole life of 200
    // takes 50.
    if (challengeCfg) damage = std::min<int64_t>(damage, challengeCfg->maxAttackHp);
    if (damage < 0) {
        Debug::LogError("怪物伤害为负!!!!!    {}", damage);
        damage = 0;
    }
    if (!GameConfig::GMMonsterMaxHp) SetLife(WrappingSubtract(Life(), damage));
    if (GameConfig::GMMonsterHurtShow) FlyHurt(damage, banner, damageType);
    return damage;
}

// Tries the strikes from the rarest outcome down and stops at the first that succeeds, overwriting
// the damage for it. Beheading and the critical hit have rolls of their own, while the fast kill
// and the holy attack share one.
DamageSkill Enemy::RollStrike(int64_t& damage, float extraCriticalHitRate) {
    if (Roll() <= GameConfig::BeheadedRate) {
        damage = Life();
        return DamageSkill::Kill;
    }
    const Player& hero = GameContext::Entity().Hero();
    const float sharedRoll = Roll();
    if (sharedRoll <= hero.ExFastKill()) {
        damage = WrappingAdd(Life(), 1);
        return DamageSkill::Kill;
    }
    // The fast kill has already taken the low end of the shared roll. With a fast kill of 0.02 and
    // a holy sum of 0.10, a roll of 0.05 lands here, and the holy attack is left with 0.08.
    if (sharedRoll <= GameConfig::HolyAttackRate + hero.AttHolyAttack()) {
        damage = WrappingMultiply(damage, ToInt64(GameConfig::HolyAttackVal));
        return DamageSkill::God;
    }
    if (Roll() <= GameConfig::CriticalHitRate + hero.CriticalStrike() + extraCriticalHitRate) {
        damage = WrappingMultiply(damage, ToInt64(GameConfig::CriticalHitVal));
        // The braces follow the field order of DebuffParams, which is value, duration, interval;
        // BloodEffect lists the interval before the duration.
        if (const BloodEffect blood = hero.ExStrikeBloodEffect(); blood.has) {
            AddDeBuff(EDeBuffType::StrikeBlood, {blood.attackRate, blood.duration, blood.interval});
        }
        return DamageSkill::BaoJi;
    }
    return DamageSkill::None;
}

void Enemy::HitByBullet(const Entity& other) {
    if (Destroyed()) return;
    // A monster that is already being knocked is not knocked again, so the pending KnockEnd and
    // its timer id are not overwritten. The knock moves the avoidance agent, hence the test of
    // sid.
    if (KnockBackResistance() < 1 && other.KnockBack() > 0 && !knocking && sid >= 0) KnockBackFrom(other);
    if (sp) PlayHit(other.Position() - _position);
}

/// Along the line through the projectile and the monster, away from the hero's side.
void Enemy::KnockBackFrom(const Entity& other) {
    // Resistance shortens the knock: at 0.75 it lasts a quarter of KnockBackTime.
    const float seconds = (1 - KnockBackResistance()) * GameConfig::KnockBackTime;
    if (seconds <= GameConfig::MinKnockTime) return;
    // The throw is set off against the agent's own speed. A speed of 2 and a throw of 5 give -3,
    // which turns the move away from the projectile at a speed of 3.
    const float speed =
        avoidance::Simulator::Instance().getAgentMaxSpeed(sid) - other.KnockBack() * GameConfig::KnockRate;
    Vector3 move = other.Position() - _position;
    if (speed < 0) move = -move;
    // This test has the last word: the sign of the speed matters only when the line is at right
    // angles to the direction of the hero.
    if (Dot(move, GameContext::Entity().Hero().Position() - _position) > 0) move = -move;
    OnKnock(Normalized(move), std::max(std::abs(speed), GameConfig::MinKnockSpeed), seconds);
}

// Changes the rate, the preferred velocity and the agent's maximum speed together; KnockEnd must
// put back all three.
void Enemy::OnKnock(Vector3 move, float knockSpeed, float knockTime) {
    knocking = true;
    SetRate(CollisionValue::Knock);
    SetPreferredVelocity(move * knockSpeed);
    avoidance::Simulator::Instance().setAgentMaxSpeed(sid, knockSpeed);
    routine = BattleTimer(knockTime, [this] { KnockEnd(); });
}

void Enemy::KnockEnd() {
    knocking = false;
    routine = -1;
    SetRate(_firstRate);
    // SetRate checks for an agent itself, but the calls below do not. The flag and the timer id
    // are reset before this, so a monster without an agent still leaves the knocked state.
    if (sid < 0) return;
    avoidance::Simulator::Instance().setAgentMaxSpeed(sid, _speed);
    // A monster that died during the knock must not walk on.
    if (Destroyed()) movePrefer = {};
    SetPreferredVelocity(Vector3(movePrefer, 0));
}

// Stops the timer only: the flag, the rate and the speed stay as OnKnock set them until KnockEnd
// runs. The exchange makes a second call do nothing.
void Enemy::CancelKnockTimer() {
    if (routine >= 0) GameContext::Routine().Clear(std::exchange(routine, -1));
}

void Enemy::PlayHit(Vector3 dir) {
    StopHit();
    if (config->monsterloseType == EHitType::Jelly) Squash(dir);
    if (config->monsterloseType == EHitType::WhiteLight && sp) Flash();
}

// The angle runs counter-clockwise from straight up. A hit from the right gives 270 and squeezes
// the width to 0.7; one from above gives 0 and squeezes the height.
void Enemy::Squash(Vector3 dir) {
    const float angle = GetTargetAngle({0, 1, 0}, dir);
    const bool fromSide = (angle >= 45 && angle <= 135) || (angle >= 225 && angle <= 315);
    const float facing = FacingOf(Body());
    const Vector3 squashed = fromSide ? Vector3(facing * squashedScale, 1, 1) : Vector3(facing, squashedScale, 1);
    hitTween = Tween::Scale(Body(), squashed, FlinchTime()).SetEase(Ease::InBack).OnComplete([this, facing] {
        // Stored in hitTween again, so that StopHit can also kill the second half.
        hitTween = Tween::Scale(Body(), {facing, 1, 1}, FlinchTime()).SetEase(Ease::OutBack);
    });
}

void Enemy::Flash() {
    sp->color.r = 1;
    hitTween = Tween::Value(
        *sp, [] { return 1.0f; }, [this](float white) { sp->color.r = white; }, 0.0f, FlinchTime());
}

void Enemy::StopHit() {
    hitTween.Kill();
    // The squash changes only the size of x and not its sign, so the facing can still be read from
    // a half-squashed body.
    if (config->monsterloseType == EHitType::Jelly) Body().SetLocalScale({FacingOf(Body()), 1, 1});
    if (sp) sp->color.r = sp->color.a = 0;
}

}  // namespace horde
