#include "weapons/starting/SniperGun.h"

#include "battle/hero/GameBullet.h"
#include "battle/hero/Player.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/managers/MainAssetManager.h"
#include "weapons/BurstAim.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float restoredWaitSeconds = 1;  // before the first shot of a resumed battle
constexpr float pairSeconds = 0.1f;
constexpr float pipPitch = 0.13f;

/// Fills the columns from the left, so that a pair of shots empties one of them.
void LayOutPips(const std::vector<Handle<GameBullet>>& pips, size_t lines) {
    const size_t columns = (pips.size() + lines - 1) / lines;
    const float middle = (static_cast<float>(columns) - 1) / 2;
    for (size_t i = 0; i < pips.size(); ++i) {
        const size_t column = i / lines;
        const Vector3 cell(static_cast<float>(column) - middle, -static_cast<float>(i % lines), 0);
        pips[i]->GetNode().SetLocalPosition(pipPitch * cell);
    }
}

}  // namespace

HORDE_WEAPON(HeroSkill::SniperGun, SniperGunSkill);
HORDE_WEAPON(HeroSkill::SuperSoaker, SuperSoakerSkill);
HORDE_COMPONENT(SniperGunBullet);
HORDE_COMPONENT(SuperSoakerBullet);

void MagazineSkill::ComputeProper() {
    InitData(skillId);
    if (!bChangeUse()) interval = -restoredWaitSeconds;
    RefreshCDState(display);
    ComputeProperComplete();  // which fills the cooldown, so the first reload after a pick takes no time
}

void MagazineSkill::Tick(float dt) {
    FitPipsToMagazine();
    if (attackCnt <= 0) {
        Reload(dt);
        RefreshCDState(EPlayerCDShowType::CDBar);
    } else {
        TickLoaded(dt);
        RefreshCDState(display);
    }
}

void MagazineSkill::Reload(float dt) {
    cd += dt;
    if (cd < MaxCD) return;
    cd = 0;
    ResetShoot();
}

bool MagazineSkill::ShootWhenDue(float dt) {
    interval += dt;
    if (interval < AttackSpeed) return false;
    interval -= AttackSpeed;
    Shoot();
    return true;
}

void MagazineSkill::Shoot() {
    --attackCnt;
    Create<SniperGunBullet>(bSuper ? "SuperSoakerBullet" : "SniperGunBullet", Hero().Position()).InitData();
    Hero().RefreshBulletShow();
}

void MagazineSkill::RefreshCDState(EPlayerCDShowType state) {
    if (std::exchange(cdType, state) == state) return;
    Hero().RefreshSkillCDVisible(state);
    Hero().RefreshBulletShow();
}

/// Waits for a tick, since a weapon is not yet the main one when it is first computed. A magazine never shrinks, and
/// the hero gives the pips back with its weapons.
void MagazineSkill::FitPipsToMagazine() const {
    Player& hero = Hero();
    std::vector<Handle<GameBullet>>& pips = hero.bulletCDList;
    if (hero.MainSkill() != this || std::ssize(pips) >= MaxAttackCnt) return;
    while (std::ssize(pips) < MaxAttackCnt) {
        GameBullet& pip = Require(dynamic_cast<GameBullet*>(AppContext::Asset().GetGameObject("GameBullet")), "pip");
        pip.GetNode().SetParent(hero.bulletCDNode);
        pips.emplace_back(&pip);
    }
    LayOutPips(pips, display == EPlayerCDShowType::MultilineBullet ? 2 : 1);
    hero.RefreshBulletShow();
}

void SuperSoakerSkill::InitData(int id) {
    MagazineSkill::InitData(id);
    AddShots(MaxAttackCnt);
}

void SuperSoakerSkill::TickLoaded(float dt) {
    if (!bShoot) {
        shootInterval = 0;
        bShoot = ShootWhenDue(dt);
        return;
    }
    shootInterval += dt;
    if (shootInterval <= pairSeconds) return;
    Shoot();
    bShoot = false;
}

void SniperGunBullet::InitData() {
    originPos = _position;
    range = AttackRange();
    Shoot(LeadAim(*this));
    PlayWeaponSound(bSuper ? ESoundConfig::ShuiQiang : ESoundConfig::JujiQiang);
}

void SniperGunBullet::Logic(float dt) {
    Bullet::Logic(dt);
    if (SqrLength(_position - originPos) >= range * range) Destroy();
}

}  // namespace horde
