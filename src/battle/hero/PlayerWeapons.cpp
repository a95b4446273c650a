/*
 * Gives the hero his weapons, levels them and takes them away. A pick goes through AddSkill(id) to
 * LoadSkill or LoadSuperSkill, which note it in the saved LevelData and then create, level up or
 * swap the weapon; InitSkill rebuilds the list from that record. `_skills` holds the weapons in
 * use, and `_mainSkill` shares the one that sets the hero's animations and the bullet pips. A
 * weapon leaves the list before its Unload runs.
 */
#include <algorithm>

#include "battle/GameContext.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/GameBullet.h"
#include "battle/hero/Player.h"
#include "battle/hero/Role.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/records/LevelData.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainAudioManager.h"
#include "weapons/PlayerSkill.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr int heroKingSword = 301020600;  // the one super with a fanfare of its own

const HeroSkillConfigData& WeaponRow(int id) {
    return Require(GameContext::Entity().GetSkillCfgById(id), "weapon row");
}

bool IsWeapon(int id) {
    return CreateWeapon(id) != nullptr;
}

// A row is a super when its superSkill is its own id, and it counts as a main weapon when the base
// it came from is an initial one.
bool IsMainWeapon(int id) {
    const HeroSkillConfigData& row = WeaponRow(id);
    return row.isInitialWeapon || (row.superSkill == row.skillID && WeaponRow(row.commonSkill).isInitialWeapon);
}

/// Holds a flag up until the end of the scope, however that is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    // The flag ends false, whatever it was before, so two of these on one flag can't be nested.
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace

std::shared_ptr<PlayerSkill> Player::CreateSkill(int id, int level, bool /*isEcho*/) {
    std::shared_ptr<PlayerSkill> skill = CreateWeapon(id);
    if (skill) skill->SetLevel(level);
    return skill;
}

void Player::AddSkill(std::shared_ptr<PlayerSkill> skill) {
    if (!skill) return;
    skill->Attach(*this);
    // In the list before Init, so that GetSkill already finds it then.
    _skills.push_back(skill);
    skill->Init();
    if (IsMainWeapon(skill->skillId)) InitSkillCDShow(std::move(skill));
}

void Player::InitSkillCDShow(std::shared_ptr<PlayerSkill> skill) {
    role->SetMainSkill(Require(skill.get(), "main weapon"));
    _mainSkill = std::move(skill);
}

void Player::AddSkill(int id, Property attId1, Property attId2) {
    if (Saved<LevelData>().NextIsSuperSkill(id)) {
        const int superSkill = PlayerSkill::SuperOf(WeaponRow(id)).skillID;
        LoadSuperSkill(id, superSkill);
        if (superSkill == heroKingSword) MainAudioManager::Instance().PlaySound(ESoundConfig::Guangjianshengji);
    } else {
        LoadSkill(id, attId1, attId2);
    }
    Debug::Log("选择了技能");
    GameContext::Resume();
}

void Player::LoadSkill(int skillId, Property proper1, Property proper2) {
    LevelData& record = Saved<LevelData>();
    if (!IsWeapon(skillId) || record.IsSuper(skillId)) return;
    if (record.AddSkill(skillId, proper1, proper2) == 1) {
        AddSkill(CreateSkill(skillId, 1, false));
    } else if (PlayerSkill* held = GetSkill(skillId)) {
        held->LevelUp();
    }
}

void Player::LoadSuperSkill(int skillbase, int superSkill) {
    LevelData& record = Saved<LevelData>();
    // Checked before anything is unloaded, so an id without a weapon can't cost the hero his base
    // weapon.
    if (!IsWeapon(superSkill) || record.IsSuper(skillbase)) return;
    record.AddSuperSkill(skillbase, superSkill);
    UnLoadSkill(skillbase);
    AddSkill(CreateSkill(superSkill, 1, false));
}

void Player::UnLoadSkill(int skillId) {
    const auto found = std::ranges::find(_skills, skillId, &PlayerSkill::skillId);
    if (found == _skills.end()) return;
    // This share keeps the weapon alive through Unload, although the list has dropped it.
    const std::shared_ptr<PlayerSkill> skill = std::move(*found);
    _skills.erase(found);
    skill->Unload();
}

void Player::UnloadAllSkill() {
    while (!_skills.empty()) {
        const std::shared_ptr<PlayerSkill> skill = std::move(_skills.back());
        _skills.pop_back();
        skill->Unload();
    }
    for (const Handle<GameBullet>& pip : bulletCDList) {
        if (pip) AppContext::Asset().Release("GameBullet", *pip);
    }
    bulletCDList.clear();
}

PlayerSkill* Player::GetSkill(int id) const {
    const auto found = std::ranges::find(_skills, id, &PlayerSkill::skillId);
    return found == _skills.end() ? nullptr : found->get();
}

void Player::InitSkill() {
    const RaisedFlag rebuilding(bInitSkill);
    for (const auto& [skillBase, entries] : Saved<LevelData>().AllSkills()) {
        // An odd count marks a super, whose id is the last entry. Six entries give the base weapon
        // at level 3; a seventh makes it that super at level 1.
        const bool isSuper = entries.size() % 2 == 1;
        AddSkill(isSuper ? CreateSkill(entries.back(), 1, false)
                         : CreateSkill(skillBase, static_cast<int>(entries.size() / 2), false));
    }
}

void Player::TickWeapons(float delta) {
    // Goes by index and reads the size anew, because a tick may change the list, which would break
    // iterators.
    for (size_t i = 0; i < _skills.size(); ++i) {
        const std::shared_ptr<PlayerSkill> skill = _skills[i];  // its own tick may take it off the list
        skill->Tick(delta);
    }
}

bool Player::MainSkillAims() const {
    return _mainSkill && _mainSkill->autoAim;
}

float Player::UseExCDReduce(float lvCD) const {
    // With exCDReduce 0.25 a lvCD of 0.5 becomes 0.375, kept between MaxCDReduce and 1.
    return Clamp((1 - ex.exCDReduce) * lvCD, GameConfig::MaxCDReduce, 1);
}

void Player::RefreshCooldowns() {
    for (const std::shared_ptr<PlayerSkill>& skill : _skills) skill->RefreshCD();
}

void Player::RefreshSkillCDVisible(EPlayerCDShowType type) {
    bulletCDNode->SetActive(type != EPlayerCDShowType::CDBar);
}

void Player::RefreshBulletShow() {
    // With 2 shots left and 5 pips the first two show; without a main weapon none does.
    int shotsLeft = _mainSkill ? _mainSkill->attackCnt : 0;
    for (const Handle<GameBullet>& pip : bulletCDList) pip->SetVisible(shotsLeft-- > 0);
}

}  // namespace horde
