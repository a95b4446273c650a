/*
 * Places slashes at a fixed distance from the hero, in turn along one direction and against it. A
 * slash stays put and lives as long as its clip. With the right equipment it also creates a second
 * bullet of the same class, which flies off as a wave. The SwordQi flag tells the two apart and
 * decides whether the bullet takes its normal step.
 */
#include "weapons/starting/SaltedFish.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float slashDistance = 1.4f;  // from the hero's middle
constexpr float slashAimDistance = 4;

}  // namespace

HORDE_WEAPON(HeroSkill::SaltedFish, SaltedFishSkill);
HORDE_WEAPON(HeroSkill::InvincibleShark, InvincibleSharkSkill);
HORDE_COMPONENT(SaltedFishBullet);
HORDE_COMPONENT(InvincibleSharkBullet);

void SaltedFishSkill::ComputeProper() {
    MainWeaponSkill::ComputeProper();
    AddShots(Hero().ExKnife());
}

void InvincibleSharkSkill::InitData(int id) {
    SaltedFishSkill::InitData(id);
    _lvBulletSize += GameSkillConfig::AddInvincibleSharkSize;
}

void SaltedFishSkill::Shoot() {
    Player& hero = Hero();
    needAim = false;
    autoAim = true;
    // Taken only while attackDir is zero, so later slashes keep to the line of the first even if
    // attackPos moves.
    if (attackDir == Vector3()) attackDir = Normalized(attackPos - hero.Position());

    // Slashes 0 and 2 go forward, 1 and 3 backward. With the hero at the origin and a direction of
    // (1, 0), they stand at x = 1.4 and x = -1.4.
    const Vector3 dir = curCnt % 2 == 0 ? attackDir : -attackDir;
    const Vector3 place = hero.Position() + slashDistance * dir;
    Create<SaltedFishBullet>(bSuper ? "InvincibleSharkBullet" : "SaltedFishBullet", place).InitData(dir);
    PlayWeaponSound(bSuper ? ESoundConfig::Wushidao1 : ESoundConfig::Wushidao, false);
    PlayAnimation(true);
    // Tied to the first slash of the burst, so it has to come before curCnt goes up.
    if (bSuper && curCnt == 0) hero.AddHp(EAddHpType::Vampirism, GameSkillConfig::SickleVampirism);
    ++curCnt;
}

void SaltedFishSkill::OneAttackComplete() {
    MainWeaponSkill::OneAttackComplete();
    autoAim = false;
    // Named with its class on purpose: a plain call would reach this class's own empty override
    // and do nothing.
    MainWeaponSkill::PlayShootComplete();
}

void SaltedFishBullet::InitData(Vector3 dir) {
    const std::string_view clip = bSuper ? "liandao_2" : "liandao_1";
    const Vector3 targetPos = _position + slashAimDistance * dir;
    SwordQi = false;
    Start(targetPos, clip);
    // Ends the slash together with its picture.
    SetLifeTime(Ani->ClipLength(clip));
    if (PlayerSkill::Hero().KnifeAir()) {
        // Measured from the hero's middle, the slash stands at 1.4, the wave starts at 2.4 and
        // both aim at 5.4. The wave is set up by InitSwordQi, not InitData, so it sends out no
        // wave of its own.
        skill->Create<SaltedFishBullet>("InvincibleSharkBullet", _position + dir).InitSwordQi(targetPos);
    }
}

void SaltedFishBullet::InitSwordQi(Vector3 targetPos) {
    using namespace GameSkillConfig;
    SwordQi = true;
    // The basic weapon's wave uses the super's prefab too, so the clip still has to be chosen
    // here.
    Start(targetPos, bSuper ? "liandao_jianqi_2" : "liandao_jianqi_1");
    SetLifeTime(InvincibleSharkTime);
    attackRatio = InvincibleSharkMagnification;
    _speed = InvincibleSharkSpeed;
    _hitDir = Vector2(Normalized(targetPos - _position));
    _hitRect = {InvincibleSharkSize[0], InvincibleSharkSize[1], 0};
}

void SaltedFishBullet::Start(Vector3 targetPos, std::string_view clip) {
    Shoot(targetPos);
    // Hits use up neither a slash nor a wave; each caller sets a life time after Start.
    BAutoDestroy = false;
    Require(Ani, "Ani of a slash").GetNode().SetActive(true);
    PlayAnimation(Ani, clip);
}

void SaltedFishBullet::Logic(float dt) {
    // A slash skips the base's step and stays where it was made, even if the hero walks on.
    if (SwordQi) Bullet::Logic(dt);
}

void SaltedFishBullet::OnCollisionEnemy(Entity&) {
    PlayWeaponSound(ESoundConfig::Voice_jian_shouji1);
}

}  // namespace horde
