#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/EconomyRows.h"
#include "engine/core/OrderedMap.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainEquipManager.h"
#include "framework/managers/MainEquipSkillCreator.h"
#include "weapons/equipment/EquipSkill.h"

namespace horde {
namespace {

constexpr int equipmentSlots = 6;
constexpr float auraSlowSeconds = 0.1f;  // renewed in every frame inside the aura

const EquipConfigData& EquipRow(int equipId) {
    return Require(AppContext::Equip().GetEquipCfg(equipId), "equipment row");
}

}  // namespace

void Player::InitEquipSkill() {
    for (int slot = 1; slot <= equipmentSlots; ++slot) {
        if (const int worn = AppContext::Equip().GetWearEquipId(slot); worn > 0) ApplySkillsOfPiece(worn);
    }
    if (ex.exRadia.has) CreateRadia(foot, foot->Position());
}

/// A piece has the skills of its own quality and of all below, whose rows precede its own. Of those that exclude each
/// other, the best applies.
void Player::ApplySkillsOfPiece(int equipId) {
    OrderedMap<int, const EquipSkillConfigData*> exclusive;
    for (int id = equipId - EquipRow(equipId).quality + 1; id <= equipId; ++id) {
        const EquipConfigData& row = EquipRow(id);
        if (row.skillId <= 0) continue;
        const auto& skill = Require(AppContext::Equip().GetEquipSkillCfg(row.skillId), "equipment skill row");
        if (row.mute != 0) {
            exclusive.Set(row.mute, &skill);
        } else {
            ApplyEquipSkill(skill);
        }
    }
    for (const auto& [group, skill] : exclusive) ApplyEquipSkill(*skill);
}

void Player::ApplyEquipSkill(const EquipSkillConfigData& skill) {
    _equipSkills.push_back(MainEquipSkillCreator::Instance().Create(skill));
}

bool Player::IsCoolingDown(int timeId) const {
    return timers.at(timeId) > GameConfig::MinValue;
}

void Player::StartCooldown(int timeId) {
    timers.at(timeId) = cds.at(timeId);
}

bool Player::checkOnCD(int timeId) {
    if (IsCoolingDown(timeId)) return false;
    StartCooldown(timeId);
    return true;
}

// The cooldown starts only once the pulse is made.
void Player::CreateImpulse(float attack, ImPulse impulse, int timeId) {
    if (IsCoolingDown(timeId)) return;
    const bool follows = timeId == SkillTimer::RecoverImpulse;
    GameContext::Entity().CreateEntity("Impulse", foot->Position(), follows ? foot : nullptr,
                                       {attack, impulse, follows});
    StartCooldown(timeId);
}

void Player::CreateStorm() {
    if (checkOnCD(SkillTimer::Storm)) GameContext::Entity().CreateEntity("Storm", foot->Position(), foot);
}

void Player::CreateRadia(Node* root, Vector3 position) {
    GameContext::Entity().CreateEntity("RadiaGuard", position, root, {root != nullptr});
}

void Player::ThrowRadia(Radia /*radia*/) {
    CreateRadia(nullptr, foot->Position());
}

void Player::CreateRadiaWhenKill(const Entity& entity) {
    if (checkOnCD(SkillTimer::HitRadia)) CreateRadia(nullptr, entity.Position());
}

void Player::CreateBoom(const Entity& other) {
    if (!checkOnCD(SkillTimer::Boom)) return;
    GameContext::Entity().CreateEntity("SkillBoom", other.Position(), nullptr, {ex.exBoom});
}

void Player::ThrowFire(Fire patch) {
    GameContext::Entity().CreateEntity("SkillFire", foot->Position(), nullptr, {patch});
}

void Player::PushSlow(EnemySlow slow) {
    slows.push_back(slow);
    Debug::Log("额外敌人减速:半径平方{}== 减速{}", slow.sqrtDis, slow.slow);
}

void Player::OnCheckHit(Entity& other, float /*distance*/) {
    if (slows.empty() || !other.AsEnemy()) return;
    const float distSq = SqrLength(other.Position() - _position);
    for (const EnemySlow& aura : slows) {
        if (distSq <= aura.sqrtDis) other.AddDeBuff(EDeBuffType::ReduceSpeed, {aura.slow, auraSlowSeconds});
    }
}

}  // namespace horde
