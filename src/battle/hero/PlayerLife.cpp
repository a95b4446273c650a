/*
 * Turns the hits on the hero into lost life, and handles healing, death and revival. AddDamage
 * keeps the strongest hit, and ApplyDamage spends it through AbsorbHit, LoseLife and
 * FireHitEffects. Losses and heals both end in SetLife, where the hit window, the last stand and
 * the cap at maxHP apply; HpTest and UseRevive write the life directly and bypass these. PlayDie
 * has to stop the running effects before it starts the death clip.
 */
#include <utility>

#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/hero/Player.h"
#include "battle/hero/Role.h"
#include "battle/level/LevelManager.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/EquipEffects.h"
#include "engine/Clock.h"
#include "engine/core/Random.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainUIManager.h"

namespace horde {
namespace {

constexpr float deathSeconds = 1.5f;
constexpr float ownAttack = -1;  // for a pulse
constexpr int64_t testLife = 999999;
constexpr std::array hurtCries{ESoundConfig::Hitted_Human_6535, ESoundConfig::hitted_human,
                               ESoundConfig::priest_s15_hurt};

}  // namespace

void Player::Announce(Occasion occasion) {
    AppContext::Event().Dispatch(GameEvent::OnOccasion, occasion);
}

// Hits don't add up: a bullet of 30, a collision of 50 and a bullet of 40 leave `_damage` at 50
// and the type at Collision. On a tie the earlier hit keeps its type.
void Player::AddDamage(int attack, PlayerDamageType type) {
    if (attack <= _damage) return;
    _damage = attack;
    hurtType = type;
}

void Player::OnTrigger(Entity& other) {
    AddDamage(Saturate<int>(other.Attack()), PlayerDamageType::Collision);
}

void Player::ApplyDamage() {
    // AbsorbHit comes last because it may spend a shield, and a popup or a hit below 1 must not
    // cost one.
    if (WillShowPopup() || _damage < 1 || AbsorbHit()) return;
    LoseLife();
    // Also for a hit that the window ignored, and after a lethal one.
    FireHitEffects();
}

bool Player::AbsorbHit() {
    if (ex.exShield >= 1) {
        --ex.exShield;  // the marker is left to the skill that gave the shield
        Announce(Occasion::ShieldTriggered);
        Debug::Log("额外: 触发护盾，最终伤害0");
        return true;
    }
    if (ex.exFreeHurt) Debug::Log("额外: 本帧最终伤害0");
    return ex.exFreeHurt;
}

void Player::LoseLife() {
    const float kindDefense = hurtType == PlayerDamageType::Bullet      ? ex.bulletHurtDefense
                              : hurtType == PlayerDamageType::Collision ? ex.collisionHurtDefense
                                                                        : 0;
    // The two shares are added, not multiplied: a bullet of 100 with exDefense 0.25,
    // bulletHurtDefense 0.25 and `_defense` 5 gives 0.5 * 100 - 5 = 45. Zero or less becomes
    // PlayerMinHurt, and if that isn't positive either the hit costs nothing.
    const float reduced = (1 - ex.exDefense - kindDefense) * static_cast<float>(_damage) - static_cast<float>(_defense);
    int hurt = Saturate<int>(std::nearbyint(reduced));
    if (hurt <= 0) hurt = GameConfig::PlayerMinHurt;
    if (hurt <= 0) return;

    const int64_t before = _life;
    SetLife(before - hurt);
    if (_life != before && hurtType == PlayerDamageType::Collision) {
        MainAudioManager::Instance().PlaySound(ESoundConfig::hitted_Monster_Blood);
    }
}

void Player::FireHitEffects() {
    if (hurtType == PlayerDamageType::Bullet) {
        Announce(Occasion::BulletHit);
        if (ex.bulletHurtDefense > 0 && ex.exBulletStorm) CreateStorm();
    }
    if (ex.exRulerImpulse.has) {
        Announce(Occasion::ShockWaveShieldTriggered);
        // Taken out before the pulse is made, so one ruler impulse serves one hit; exImpulse below
        // stays in place for later hits.
        const ImPulse spent = std::exchange(ex.exRulerImpulse, ImPulse::None);
        Debug::Log("触发冲击波护盾");
        CreateImpulse(ownAttack, spent, SkillTimer::RulerImpulse);
    }
    Announce(Occasion::Hurt);
    if (ex.exImpulse.has) CreateImpulse(ownAttack, ex.exImpulse, SkillTimer::Impulse);
}

void Player::SetLife(int64_t value) {
    // From 0 upwards `_hitTimer` marks an open hit window, in which losses are dropped but heals
    // go through.
    if (_hitTimer >= 0 && value < _life) return;
    Announce(Occasion::LifeChanged);  // listeners still read the old life
    // Done before the comparison below, so a hero with 40 life who takes 60 and is granted the
    // stand is shown a loss of 39.
    if (value <= 0 && MakeLastStand()) value = 1;
    if (value < _life) {
        if (GameConfig::GMRoleHurtShow) FlyHurt(WrappingSubtract(_life, value), DamageSkill::None, Damage::Normal);
        _hitTimer = 0;
        OnHurt();
    }
    if (value >= maxHP && !GameConfig::GMRoleMaxHp) value = maxHP;
    Entity::SetLife(value);
}

bool Player::MakeLastStand() {
    if (!GameContext::Level().KnockDownInvincible()) return false;
    _knockDownInvincibleTime = AttInvincibleTime();
    _hitTimer = 0;  // at life 1 nothing is lost, yet the stand must protect
    Wudi(WudiReason::Hurt);
    return true;
}

// Runs before SetLife stores the new value, so `_life` is still the life from before the hit.
void Player::OnHurt() {
    if (_life > 0) FlashRed();
    AppContext::Event().Dispatch(GameEvent::PlayerHurt);
    MainAudioManager::Instance().PlaySound(hurtCries.at(Random::Range(0, static_cast<int>(hurtCries.size()))));
}

void Player::AddHp(EAddHpType type, float ratio) {
    const int amount = HealAmount(type, ratio);
    if (amount <= 0) return;
    ShowHeal(amount);
    SetLife(WrappingAdd(_life, amount));
    if (ex.exRecoverImpulse.has) {
        CreateImpulse(static_cast<float>(amount), ex.exRecoverImpulse, SkillTimer::RecoverImpulse);
    }
}

// `ratio` counts only for Vampirism: with a fixed value of 10, maxHP 200, ratio 0.25 and exRecover
// 0.5 it heals (10 + 50) * 1.5 = 90. Food uses exFoodRecover in place of exRecover.
int Player::HealAmount(EAddHpType type, float ratio) const {
    const auto full = static_cast<float>(maxHP);
    const auto fixed = static_cast<float>(GameConfig::bloodPropFixedValue);
    int amount = 0;
    switch (type) {
        case EAddHpType::LvUp:
            amount = Saturate<int>(AttLvRecoveryHP() * full * (1 + ex.exRecover));
            Debug::Log("额外: 升级回血{}", amount);
            break;
        case EAddHpType::Vampirism:
            amount = Saturate<int>((fixed + full * ratio) * (1 + ex.exRecover));
            Debug::Log("额外: 装备回血{}===时间{}", amount, Clock::Time());
            break;
        case EAddHpType::Food:
            amount =
                Saturate<int>((AttAddHp() + fixed + GameConfig::MeatRecoverLifeRate * full) * (1 + ex.exFoodRecover));
            Debug::Log("额外: 食物回血{}", amount);
            break;
    }
    return amount;
}

void Player::HpTest(bool isMax) {
    _life = isMax ? testLife : maxHP;
}

void Player::PlayDie(Callback callback) {
    UpdateHp();
    AppContext::Event().OffAll(GameEvent::OnOccasion);
    // StopTween cancels the timer that would lower this flag, and while it is up PlayLvUp shows no
    // marker.
    isPlayingUP = false;
    // Must precede the death clip: it calls Role::Reset, which would lift the dead state again.
    StopTween();
    // No timer or debuff runs on to take these off the body.
    for (Node* marker : {xuanyun, jiansu, huixue, shengji}) marker->SetActive(false);
    avoidance::Simulator::Instance().setAgentPrefVelocity(sid, {});
    AppContext::UI().AddLock(ELockType::Game);
    holdsDeathLock = true;
    role->Play(role->Clips().die, RoleBehaviorType::Die);
    GlobalTimer(deathSeconds, [this, callback = std::move(callback)] {
        ReleaseDeathLock();
        callback();
    });
    MainAudioManager::Instance().PlaySound(ESoundConfig::death_human_13184);
}

void Player::ReleaseDeathLock() {
    if (std::exchange(holdsDeathLock, false)) AppContext::UI().ReleaseLock(ELockType::Game);
}

void Player::WillRelease() {
    Debug::LogWarning("Player die");
    GameContext::Level().PlayerDie();
}

void Player::InitReviveProtect() {
    if (GameContext::Level().ReviveCount() > 0) _reviveProtectCd = GameConfig::ReviveProtectTime;
}

// Sets the life without LifeChanged or a hit window: a bonus.life of 0.5 with maxHP 200 gives 100.
// Speed is multiplied, so repeated use on the same hero compounds, while the attack bonus is
// added.
void Player::UseRevive() {
    const Revive bonus = GameContext::Level().GetReviveParam();
    _life = Saturate<int64_t>(bonus.life * static_cast<float>(maxHP));
    _baseSpeed *= 1 + bonus.speed;
    UpdateSpeed();
    SetExBaseAttack(ExBaseAttack() + bonus.attack);
    Wudi(WudiReason::Revive);
    Debug::Log("本次复活 生命{}, 速度{},攻击{}", bonus.life, bonus.speed, bonus.attack);
}

}  // namespace horde
