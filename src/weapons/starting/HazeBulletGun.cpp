/*
 * Fires fans of pellets that share one muzzle point, fixed by the first pellet of each fan. The
 * basic gun supplies only the single shot, while the super also replaces the tick, to fire a whole
 * fan at once and a second one shortly after. A pellet finds its own angle from its number, so
 * curCnt has to be back at 0 when a fan starts. The super's pellets stop and play a burst before
 * they are destroyed.
 */
#include "weapons/starting/HazeBulletGun.h"

#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "framework/Debug.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float muzzleDistance = 0.3f;  // from the hero's middle
constexpr float secondFanSeconds = 0.1f;
constexpr float burstSeconds = 0.217f;
constexpr std::array burstClips = {"zidan_02_baodian_red",   "zidan_02_baodian_orange", "zidan_02_baodian_yellow",
                                   "zidan_02_baodian_green", "zidan_02_baodian_blue",   "zidan_02_baodian_cyan"};

}  // namespace

HORDE_WEAPON(HeroSkill::HazeBulletGun, HazeBulletGunSkill);
HORDE_WEAPON(HeroSkill::Gatelin, GatelinSkill);
HORDE_COMPONENT(HazeBulletGunBullet);
HORDE_COMPONENT(GatelinBullet);

void HazeBulletGunSkill::Shoot() {
    needAim = false;
    if (curCnt == 0) {
        const Vector3 from = Hero().Position();
        // The muzzle lies toward the aim marker, while the pellets fly toward attackPos. Later
        // pellets reuse shootPos, so the fan keeps one origin.
        shootPos = from + muzzleDistance * Normalized(AimMarker().Position() - from);
    }
    Create<HazeBulletGunBullet>(bSuper ? "GatelinBullet" : "HazeBulletGunBullet", shootPos)
        .InitData(curCnt++, attackPos);
    PlayAnimation(false);
}

void GatelinSkill::SkillTick(float dt) {
    // The cooldown runs only between bursts, so the wait for the second fan comes on top of it.
    if (!bShoot) {
        cd += dt;
        if (cd < MaxCD) return;
        // Keeps the excess: with a MaxCD of 1, a cd of 1.05 leaves 0.05 toward the next burst.
        cd -= MaxCD;
        bShoot = true;
        ShootFan();
        return;
    }
    interval += dt;
    if (interval < secondFanSeconds) return;
    // Makes Shoot take a new muzzle point from where the hero is now, and starts the pellet
    // numbers over.
    curCnt = 0;
    ShootFan();
    ResetShoot();
    OneAttackComplete();
}

void GatelinSkill::ShootFan() {
    // Shoot does not count attackCnt down itself. Starting from MaxAttackCnt lets the second fan
    // be as large as the first, which left the count at 0.
    for (attackCnt = MaxAttackCnt; attackCnt > 0; --attackCnt) Shoot();
}

float HazeBulletGunBullet::ExAttack() {
    // The bonus lasts until this pellet's first kill, not just its first hit.
    return killCount == 0 ? PlayerSkill::Hero().ExShotGunFirstAttack() : 0;
}

float HazeBulletGunBullet::ExLifeTime() const {
    return PlayerSkill::Hero().ExShotGunLifeTime() + Bullet::ExLifeTime();
}

void HazeBulletGunBullet::InitData(int cnt, Vector3 aimPoint) {
    const float turn = GameSkillConfig::HazeBulletGunAngle * skill->FanSteps(cnt);
    Shoot(_position + Rotated(Normalized(aimPoint - _position), turn));
    PlayAnimation(Ani, bSuper ? "xiandanqiang_zidan_02" : "xiandanqiang_zidan_01");
    PlayWeaponSound(bSuper ? ESoundConfig::Xiandanqiang1 : ESoundConfig::Xiandanqiang);
}

// Virtual, because the skill creates both kinds of pellet as HazeBulletGunBullet and sets them up
// through that type.
void GatelinBullet::InitData(int bulletCnt, Vector3 aimPoint) {
    HazeBulletGunBullet::InitData(bulletCnt, aimPoint);
    TimeAutoDestroy = false;
    // Colours repeat after the last clip: pellet 7 gets colour 1. The sprites in spLists have to
    // be in the same order as burstClips, since one index picks from both.
    colour = static_cast<size_t>(bulletCnt) % burstClips.size();
    for (size_t i = 0; i < spLists.size(); ++i) {
        Require(spLists[i], "colour of a pellet").GetNode().SetActive(i == colour);
    }
    Require(bullet, "body of a pellet").SetActive(true);
}

void GatelinBullet::PlayBomb() {
    // The pellet stays in the scene while the clip plays, and must neither move nor hit in that
    // time.
    Collision = false;
    _speed = 0;
    Debug::Log("===={}", colour);
    PlayAnimation(Ani, burstClips.at(colour));
    BattleTimer(burstSeconds, [this] { Destroy(); });
}

}  // namespace horde
