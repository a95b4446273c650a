/*
 * Sets the pooled hero up for a battle or a revive, takes it down again, and keeps dependent
 * values in step while its attributes change. Set-up works in layers: the extras are emptied,
 * talents and equipment base values are read, the equipment skills add theirs, and then the full
 * life is fixed. Setters whose value feeds something else pass it on at once, so that speed, life,
 * cooldowns and the shield marker follow a write. Recycling drops the weapons, callbacks and skill
 * objects before the base class finishes.
 */
#include "battle/hero/Player.h"

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/avoidance/Simulator.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Role.h"
#include "battle/level/LevelManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainEquipManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "weapons/equipment/EquipSkill.h"

namespace horde {
namespace {

float Talent(EEvolutionAtt att) {
    return AppContext::Player().GetTalentAtt(att, 1);
}

float TalentShare(EEvolutionAtt att) {
    return AppContext::Player().GetTalentAtt(att, 100);
}

}  // namespace

HORDE_COMPONENT(Player);

Player::Player() = default;
Player::~Player() = default;

void Player::OnCreate() {
    ForEachField(*this, [](std::string_view name, auto& part) {
        if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(part)>>) Require(part, name);
    });
    // Read once at creation, because ResetLooks may resize this sprite to the scaled circle; read
    // again after that, the radius would already contain HeroScale.
    _colliderSize = 0.5f * spSize->Size().x;
    Debug::Log("复活");
}

void Player::InitProp(const SetupArgs& /*o*/) {
    GameContext::Entity().player = this;
    showPopup = false;  // the first Logic raises it again if an offer is due
    // Zero, unlike `closed`, means an open hit window: the hero starts protected, and AgeHitWindow
    // counts up from here.
    _hitTimer = 0;
    _hitInterval = GameConfig::HitIntervalTime;
    _knockDownInvincibleTime = -1;
    _autoReturnHP = GameConfig::autoHpReturnPercent;
    _hpTimer = 0;
    // Must precede ResetLooks, which draws the collision circle from `_size`.
    _size = _colliderSize * GameConfig::HeroScale;
    ResetLooks();

    ResetAllEx();
    ReadBaseValues();
    // The extra is already 0; the call is made for its UpdateSpeed, which brings `_speed` in line
    // with the `_baseSpeed` just read.
    SetExSpeed(0);

    // The equipment skills push their revives and write their cooldowns anew.
    GameContext::Level().ClearRevive();
    cds = {};
    InitEquipSkill();

    // Comes after the equipment skills, since one that calls SetExLife rewrites `_life`. The cap
    // is the largest int, though the field itself is wider.
    maxHP = std::min<int64_t>(_life, std::numeric_limits<int>::max());
    UpdateHp();
    DrawExpBar();
}

void Player::ResetLooks() {
    isPlayingUP = false;
    wudiList.clear();
    SetExFire(false);
    for (Node* marker : {wudi, xuanyun, huixue, shengji, jiansu, fuhuo, hudun}) marker->SetActive(false);
    SetArrow({0, 1, 0});
    scaleNode->SetLocalScale(GameConfig::HeroScale);

    const bool showCollider = ShowsOutlines();
    spSize->GetNode().SetActive(showCollider);
    if (showCollider) spSize->SetSize(Vector2(2 * _size));
}

/// The talents and the equipment's base values, asked for in a fixed order.
void Player::ReadBaseValues() {
    using enum EEvolutionAtt;
    PickDistance = GameConfig::PickRange + TalentShare(PickupRange);
    SetAttAddHp(Talent(AddHp));
    ex.exRecover = Talent(Recovery);
    SetExCDReduce(TalentShare(SkillCD));
    SetAttRecoveryHP(Talent(RecoveryHP));
    SetAttLvRecoveryHP(Talent(LvRecoveryHP));
    SetAttInvincibleTime(Talent(Invincible));
    SetAttHolyAttack(TalentShare(HolyAttack));
    SetCriticalStrike(TalentShare(CriticalStrike));
    ex.exBulletSpeed = Talent(BulletSpeed) / 100;

    _baseHp = Saturate<int64_t>(AppContext::Equip().GetHp());
    _attack = AppContext::Equip().GetAttack();

    _baseSpeed = (GameConfig::HeroBaseSpeed + Talent(MoveSpeed)) * (1 + TalentShare(AddMoveSpeedRate));
    _defense = WrappingAdd(GameConfig::Defense, CeilToInt(Talent(Reduction)));
    ex.exDefense = GameConfig::DefensePercent + TalentShare(ReduceInjuryPercentage);
    ex.exAttack = Talent(SkillHurt) / 100 + TalentShare(AddAttackPercentage);
    // Has to follow the reading of `_baseHp`, from which it works out `_life`: a base of 200 and a
    // share of 0.5 give 300.
    SetExLife(TalentShare(AddHpPercentage));
}

void Player::Recycle() {
    ReleaseDeathLock();
    fire->Clear();
    StopTween();
    UnloadAllSkill();
    onTicks.clear();
    _equipSkills.clear();
    Entity::Recycle();
}

void Player::ResetAllEx() {
    ex = {};
    // PushSlow only appends, so auras kept from an earlier set-up would act beside the new ones.
    slows.clear();
}

void Player::UpdateSpeed() {
    // Flat extras are added before the share multiplies: a base of 2, a flat 0.5 and a share of
    // 0.2 give 3.
    _speed = (_baseSpeed + ex.exBaseSpeed) * (1 + ex.exSpeed);
    // With a negative `sid` there is no agent to inform, but `_speed` is stored all the same.
    if (sid < 0) return;
    avoidance::Simulator::Instance().setAgentMaxSpeed(sid, _speed);
    Debug::Log("当前最大速度{}", _speed);
}

void Player::AddBaseSpeed(float val) {
    _baseSpeed += val;
    UpdateSpeed();
}

bool Player::HasHalfLife() const {
    return static_cast<float>(_life) >= 0.5f * static_cast<float>(maxHP);
}

void Player::CheckHudun() {
    hudun->SetActive(ex.exShield > 0 || ex.exRulerImpulse.has);
}

void Player::SetExSpeed(float value) {
    Report("额外速度", ex.exSpeed = value);
    UpdateSpeed();
}

void Player::SetExBaseSpeed(float value) {
    ex.exBaseSpeed = value;
    UpdateSpeed();
    Report("额外基础移速", value);
}

void Player::SetExLife(float value) {
    Report("额外生命", ex.exLife = value);
    _life = Saturate<int64_t>((1 + value) * static_cast<float>(_baseHp));
}

void Player::SetExCDReduce(float value) {
    Report("额外CD减少", ex.exCDReduce = value);
    RefreshCooldowns();
}

void Player::SetExShield(int value) {
    Report("额外护盾", ex.exShield = value);
    CheckHudun();
}

void Player::SetExRulerImpulse(ImPulse value) {
    Report("额外统治者脉冲", ex.exRulerImpulse = value);
    CheckHudun();
}

void Player::SetExFire(bool value) {
    fire->GetNode().SetActive(value);
}

}  // namespace horde
