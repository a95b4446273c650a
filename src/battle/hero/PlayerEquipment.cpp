/*
 * Turns the worn equipment into skills and carries out the effects that those skills unlock. At
 * set-up each worn piece is resolved to its skill rows, and each row becomes a skill object that
 * the hero owns. During battle the effects appear as entities at the hero's foot or at a monster,
 * and several are limited by cooldown slots: skills write the lengths in `cds`, while `timers`
 * holds what is left and is run down by the hero's frame. Slowing auras are separate and are
 * tested against each monster in the hit check.
 */
#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/HeroSkill.h"
#include "data/MissingRow.h"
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
constexpr int weaponSlot = 1;            // its piece gives the starting weapon
constexpr float auraSlowSeconds = 0.1f;  // renewed in every frame inside the aura

const EquipConfigData& EquipRow(int equipId) {
    return Require(AppContext::Equip().GetEquipCfg(equipId), "equipment row");
}

}  // namespace

void Player::InitEquipSkill() {
    // Slots are numbered from 1, and an id of 0 or less means that nothing is worn there.
    for (int slot = 1; slot <= equipmentSlots; ++slot) {
        if (const int worn = AppContext::Equip().GetWearEquipId(slot); worn > 0) ApplySkillsOfPiece(worn);
    }
    // Waits until all pieces have been applied, because any of their skills may fill `exRadia`;
    // this way one ring is made.
    if (ex.exRadia.has) CreateRadia(foot, foot->Position());
}

void Player::ApplySkillsOfPiece(int equipId) {
    for (const EquipSkillConfigData* skill : SkillsOfPiece(equipId)) ApplyEquipSkill(*skill);
}

/// A piece has the skills of its own quality and of all below, whose rows precede its own. Of those that exclude each
/// other, the best applies, after the others.
std::vector<const EquipSkillConfigData*> Player::SkillsOfPiece(int equipId) {
    const int quality = EquipRow(equipId).quality;
    // Rows of one piece have consecutive ids, ending at its own quality. For id 1004 with quality
    // 4 this gives 1001, so the loop visits 1001 to 1004.
    const int lowest = equipId - quality + 1;
    std::vector<const EquipSkillConfigData*> skills;
    OrderedMap<int, const EquipSkillConfigData*> exclusive;
    for (int id = lowest; id <= equipId; ++id) {
        const EquipConfigData& row =
            RequireRow(AppContext::Equip().GetEquipCfg(id), EquipConfigDatabase::DATA_PATH, equipId, "quality", id,
                       EquipConfigDatabase::DATA_PATH,
                       fmt::format("its quality {} brings the skills of rows {} to {}", quality, lowest, equipId));
        // Skipped before SkillOf, which demands a skill row. Such a row also leaves the entry of a
        // lower quality in its group untouched.
        if (row.skillId <= 0) continue;
        const EquipSkillConfigData& skill = SkillOf(row);
        if (row.mute != 0) {
            // `mute` numbers the group, and ids rise, so a better row replaces the worse one. If
            // 1002 and 1004 share group 7 while 1001 and 1003 have 0, the result is 1001, 1003,
            // 1004.
            exclusive.Set(row.mute, &skill);
        } else {
            skills.push_back(&skill);
        }
    }
    for (const auto& [group, skill] : exclusive) skills.push_back(skill);
    return skills;
}

const EquipSkillConfigData& Player::SkillOf(const EquipConfigData& piece) {
    return RequireRow(AppContext::Equip().GetEquipSkillCfg(piece.skillId), EquipConfigDatabase::DATA_PATH, piece.iD,
                      "skillId", piece.skillId, EquipSkillConfigDatabase::DATA_PATH);
}

const HeroSkillConfigData& Player::WeaponOf(const EquipConfigData& piece) {
    return RequireRow(AppContext::Config().GetSkillCfgById(piece.mainSkillID), EquipConfigDatabase::DATA_PATH, piece.iD,
                      "mainSkillID", piece.mainSkillID, HeroSkillConfigDatabase::DATA_PATH);
}

int Player::StartingWeaponId() {
    MainEquipManager& equip = AppContext::Equip();
    const int worn = equip.GetWearEquipId(weaponSlot);
    return worn > 0 ? WeaponOf(Require(equip.GetEquipCfg(worn), "row of the worn weapon")).skillID
                    : HeroSkill::Unequipped;
}

void Player::ApplyEquipSkill(const EquipSkillConfigData& skill) {
    // The hero owns the created skill until Recycle clears the list.
    _equipSkills.push_back(MainEquipSkillCreator::Instance().Create(skill));
}

bool Player::IsCoolingDown(int timeId) const {
    return timers.at(timeId) > GameConfig::MinValue;
}

void Player::StartCooldown(int timeId) {
    // Copies the length that a skill wrote for this slot; one left at 0 imposes no wait.
    timers.at(timeId) = cds.at(timeId);
}

// A question with a side effect: a true answer uses up the slot, so ask only when the effect is
// sure to follow, and test other conditions first.
bool Player::checkOnCD(int timeId) {
    if (IsCoolingDown(timeId)) return false;
    StartCooldown(timeId);
    return true;
}

// The cooldown starts only once the pulse is made.
void Player::CreateImpulse(float attack, ImPulse impulse, int timeId) {
    if (IsCoolingDown(timeId)) return;
    // The pulse released by a heal hangs under the foot and moves with the hero; the others stay
    // where they were released.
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
    // All monsters share this slot, so one that dies during the cooldown leaves no blast.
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
        // Both sides are squared, which saves a root: an aura of radius 3 holds 9, and a monster
        // offset by (2, 2, 0) gives 8 and is slowed. The effect is brief, so it lapses soon after
        // the monster leaves. Overlapping auras each apply theirs.
        if (distSq <= aura.sqrtDis) other.AddDeBuff(EDeBuffType::ReduceSpeed, {aura.slow, auraSlowSeconds});
    }
}

}  // namespace horde
