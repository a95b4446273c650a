/*
 * Fires single shots that fly until their hits are used up, then stop and burst. The skills choose
 * the muzzle, the target and the number of shots, and the shot handles the rest, swapping its
 * flying picture for the burst on its last hit. The gun model keeps apart from this: it plays a
 * firing clip, returns to rest on a timer and gives the positions of its gun and shoot points.
 */
#include "weapons/starting/Pistol.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float submachineGunMuzzle = 0.7f;  // from the hero's middle
constexpr float burstSeconds = 1;

}  // namespace

HORDE_WEAPON(HeroSkill::Pistol, PistolSkill);
HORDE_WEAPON(HeroSkill::SubmachineGun, SubmachineGunSkill);
HORDE_COMPONENT(PistolBullet);
HORDE_COMPONENT(SubmachineGunBullet);
HORDE_COMPONENT(Pistol);

void PistolSkill::ComputeProper() {
    MainWeaponSkill::ComputeProper();
    AddShots(Hero().ExPistol());
}

void PistolSkill::Shoot() {
    Create<PistolBullet>("PistolBullet", GetShootPos()).InitData(GetAttackPos());
    PlayAnimation(false);
}

void SubmachineGunSkill::InitData(int id) {
    PistolSkill::InitData(id);
    _lvCD += GameSkillConfig::SubmachineGunCDRate;
    // With 4 shots and a rate of 2 this gives 8. Both counts are set, so that the shots left match
    // the new maximum.
    attackCnt = MaxAttackCnt = ToInt(static_cast<float>(MaxAttackCnt) * GameSkillConfig::SubmachineGunBulletCntRate);
}

void SubmachineGunSkill::Shoot() {
    const Vector3 from = Hero().Position();
    // With the hero at the origin and attackPos at (3, 4), the muzzle is at (0.42, 0.56). It is
    // placed by attackPos, while the shot's target comes from GetAttackPos.
    const Vector3 muzzle = from + submachineGunMuzzle * Normalized(attackPos - from);
    Create<SubmachineGunBullet>("SubmachineGunBullet", muzzle).InitData(GetAttackPos());
    PlayAnimation(false);
}

void PistolBullet::InitProp(const SetupArgs& o) {
    Bullet::InitProp(o);
    BAutoDestroy = false;  // it bursts first
    // Puts back the pictures that a burst swaps, in case this object has burst before.
    // OnTriggerComplete uses both pointers without a check of its own and relies on these two.
    Require(sp, "sp of a pistol shot").GetNode().SetActive(true);
    Require(Ani, "Ani of a pistol shot").GetNode().SetActive(false);
}

float PistolBullet::ExAttack() {
    return PlayerSkill::Hero().ExKuwuAttack();
}

void PistolBullet::InitData(Vector3 pos) {
    Shoot(pos);
    PlayWeaponSound(bSuper ? ESoundConfig::fx_show_up : ESoundConfig::fx_shoot_bow, false);
}

void PistolBullet::OnTriggerComplete(Entity&) {
    // hitCnt is the hits left, and a shot with some left flies on unchanged.
    if (hitCnt != 0) return;
    _speed = 0;
    // The shot stays for the whole burst and must not hit again in that time.
    Collision = false;
    sp->GetNode().SetActive(false);
    Ani->GetNode().SetActive(true);
    PlayAnimation(Ani, bSuper ? "zidan_02_baodian_orange" : "zidan_02_baodian_blue");
    // BAutoDestroy is off, so after the last hit it is this timer that removes the shot.
    Delay(burstSeconds, [this] { Destroy(); });
}

void Pistol::InitProp(const SetupArgs& o) {
    // Has to be set before ShootComplete, which picks the rest clip by it.
    bSuperSkill = o.Get<bool>(0);
    GetNode().SetLocalPosition({});
    GetNode().SetLocalEuler({});
    GetNode().SetLocalScale(1.5f);
    ShootComplete();
}

void Pistol::Shoot() {
    PlayAnimation(Ani, bSuperSkill ? "jiguangqiaang" : "shouqiang");
    // The timer brings back the rest clip, sooner for the super's gun than for the pistol.
    Delay(bSuperSkill ? 0.133f : 0.183f, [this] { ShootComplete(); });
}

void Pistol::ShootComplete() {
    PlayAnimation(Ani, bSuperSkill ? "jiguangqiaang_stop" : "shouqiang_stop");
}

Vector3 Pistol::GunPoint() const {
    // Only the node of the form in use is required, so the other form's may be unset.
    return Require(bSuperSkill ? SubmachineGunpoint : gunPoint, "gun point").Position();
}

Vector3 Pistol::ShootPoint() const {
    return Require(bSuperSkill ? SubmachineGunShootPoint : shootPoint, "shoot point").Position();
}

}  // namespace horde
