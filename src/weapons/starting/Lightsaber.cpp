#include "weapons/starting/Lightsaber.h"

#include "battle/hero/Player.h"
#include "data/EquipEffects.h"
#include "data/HeroSkill.h"
#include "engine/scene/Register.h"
#include "framework/AppContext.h"
#include "framework/managers/MainEventManager.h"
#include "weapons/GameSkillConfig.h"
#include "weapons/WeaponFactory.h"

namespace horde {
namespace {

constexpr float bladeInterval = 0.01f;  // seconds, but never more than one blade in a frame
constexpr float fanStep = 12;           // degrees
constexpr int whirlwindChopCnt = 4;
constexpr float whirlwindTurn = -360.0f / whirlwindChopCnt;
constexpr float hiddenSeconds = 0.1f;
constexpr float showUpDistance = 0.2f;  // from the hero's middle

}  // namespace

HORDE_WEAPON(HeroSkill::Lightsaber, LightsaberSkill);
HORDE_WEAPON(HeroSkill::HeroKingSword, HeroKingSwordSkill);
HORDE_COMPONENT(LightsaberBullet);
HORDE_COMPONENT(HeroKingSwordBullet);

void LightsaberSkill::ComputeProper() {
    InitData(skillId);
    attackCnt = MaxAttackCnt = std::max(MaxAttackCnt, 1);
    ComputeProperComplete();
    skillIndex = 0;
}

void LightsaberSkill::SkillTick(float dt) {
    cd += dt;  // during a burst too, unlike that of the other weapons
    if (!bShoot) {
        if (cd < MaxCD) return;
        StartBurst();
    }
    ShootDueBlades(dt);
    if (attackCnt <= 0) EndVolley();
}

void LightsaberSkill::StartBurst() {
    bShoot = true;
    cd -= MaxCD;
    AppContext::Event().Dispatch(GameEvent::OnOccasion, Occasion::Lightsaber);
    bCanWhirlwindChop = Hero().ExHitBack();  // which a listener may just have set
}

void LightsaberSkill::ShootDueBlades(float dt) {
    interval += dt;
    if (InWhirlwind()) {
        for (; attackCnt > 0; --attackCnt) Shoot();
    } else if (interval >= bladeInterval) {
        interval -= bladeInterval;
        Shoot();
        --attackCnt;
    }
}

void LightsaberSkill::EndVolley() {
    if (bCanWhirlwindChop && skillIndex < whirlwindChopCnt) {
        ++skillIndex;
        attackCnt = MaxAttackCnt;
    } else {
        skillIndex = 0;
        ResetShoot();
    }
    OneAttackComplete();  // so the next volley waits for the end of the hero's clip
}

void LightsaberSkill::PlayShootComplete() {
    MainWeaponSkill::PlayShootComplete();
    autoAim = false;
}

void LightsaberSkill::Shoot() {
    if (curCnt == 0) SetAttackDir();
    autoAim = true;
    needAim = false;
    if (curCnt >= volleySize) curCnt = 0;  // a level-up has restarted the volley midway
    Create<LightsaberBullet>(bSuper ? "HeroKingSwordBullet" : "LightsaberBullet", Hero().Position())
        .InitData(curCnt++, dir);
    if (PlayAnimation(false) && !bSuper) PlayWeaponSound(ESoundConfig::Yaodao);
}

void LightsaberSkill::SetAttackDir() {
    dir = Normalized(InWhirlwind() ? Rotated(dir, whirlwindTurn) : attackPos - Hero().Position());
    volleySize = MaxAttackCnt;
}

void LightsaberBullet::InitData(int cnt, Vector3 dir) {
    // An even fan of blades opens clockwise, the other way round from the other weapons' fans.
    const float step = skill->MaxAttackCnt % 2 == 0 ? -fanStep : fanStep;
    heading = Stretched(Rotated(dir, step * skill->FanSteps(cnt)));

    BAutoDestroy = false;
    Collision = false;
    rootScale = root->LocalScale().x;
    root->SetLocalScale(0);
    Delay(hiddenSeconds, [this] { ShowUp(); });
}

void LightsaberBullet::ShowUp() {
    root->SetLocalScale(rootScale);
    _position = PlayerSkill::Hero().Position() + showUpDistance * heading;
    GetNode().SetPosition(_position);  // the picture is turned from where the node is
    targetPos = _position + heading;
    Shoot(targetPos);
    LiveTime = 0;
    Collision = true;
    PlayAnimation(Ani, "zhileiguangjian_1");
    PlayWeaponSound(bSuper ? ESoundConfig::Guangren1 : ESoundConfig::Guangren);
    OnShowEffect();
}

void HeroKingSwordBullet::OnShowEffect() {
    originPos = _position;
    GlobalTimer(GameSkillConfig::SharkTwoSectionChopp, [this] { CreateTwoSectionChopp(); });
}

void HeroKingSwordBullet::CreateTwoSectionChopp() {
    skill->Create<HeroKingSwordBullet>("HeroKingSwordBullet", originPos).InitSecondSection(targetPos);
}

void HeroKingSwordBullet::InitSecondSection(Vector3 aimPoint) {
    Shoot(aimPoint);
    BAutoDestroy = false;
    PlayAnimation(Ani, "zhileiguangjian_2_1");
}

}  // namespace horde
