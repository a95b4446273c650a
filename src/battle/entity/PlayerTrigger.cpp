#include "battle/entity/PlayerTrigger.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/AutoGenerate/WeaponRows.h"
#include "data/records/LevelData.h"
#include "weapons/PlayerSkill.h"

namespace horde {
namespace {

const PlayerSkill& Weapon(const std::shared_ptr<PlayerSkill>& skill) {
    return Require(skill.get(), "weapon of a damage area");
}

}  // namespace

void PlayerTrigger::InitProp(const SetupArgs& o) {
    const EntityManager& entities = GameContext::Entity();
    cfg = entities.GetBulletCfgById(o.Get<int>(0));
    commonSkillID = o.Get<int>(1);
    commonCfg = nullptr;
    const HeroSkillConfigData& row = Require(entities.GetSkillCfgById(commonSkillID), "weapon row");
    bSuper = row.superSkill == row.skillID;
    if (bSuper) {
        commonSkillID = row.commonSkill;
        const HeroSkillConfigData& base = Require(entities.GetSkillCfgById(commonSkillID), "base weapon row");
        commonCfg = entities.GetBulletCfgById(base.skillBulletId);
    }

    skill = o.Get<std::shared_ptr<PlayerSkill>>(2);
    attackRatio = Magnification();
    Util::InitBulletOrPlayerTrigger(_attack, bonuses);

    if (cfg && root) root->SetLocalScale(skill->BulletSize / cfg->size.at(0));
    if (cfg && testTr) testTr->SetLocalScale(cfg->size.at(0) * 2);
    if (testTr) testTr->SetActive(ShowsOutlines());
}

void PlayerTrigger::OnTrigger(Entity& other) {
    Enemy& monster = Require(other.AsEnemy(), "monster: a damage area hits nothing else");
    const int64_t damage = ToInt64(Util::FullAttack(Attack(), bonuses, monster, attackRatio, 0));
    const int64_t dealt = monster.Hit(damage, static_cast<float>(BaseAttack()), 0, false, Damage::Normal);
    Saved<LevelData>().AddHurtCount(commonSkillID, dealt);
}

float PlayerTrigger::GetAngle(Vector3 pos) const {
    const Vector3 offset = pos - GetNode().Position();
    const float angle = AngleBetween(offset, Vector3(0, 1, 0));
    return offset.x > 0 ? -angle : angle;
}

void PlayerTrigger::SetAngle(Vector3 targetPos) {
    GetNode().SetLocalEuler({Require(cfg, "bullet row").incline ? slant : 0, 0, GetAngle(targetPos)});
}

float PlayerTrigger::Magnification() const {
    return Weapon(skill).Magnification;
}

float PlayerTrigger::AttackRange() const {
    return Weapon(skill).AttackRange;
}

float PlayerTrigger::FlySpeed() const {
    return Weapon(skill).FlySpeed;
}

float PlayerTrigger::FlyTime() const {
    return Weapon(skill).LifeTime;
}

float PlayerTrigger::ExplosionRange() const {
    return Weapon(skill).BombRange;
}

int PlayerTrigger::BaseAttack() const {
    return CeilToInt(Magnification() * GameContext::Entity().Hero().Attack());
}

}  // namespace horde
