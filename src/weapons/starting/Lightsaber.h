/// The lightsaber and its super, the hero king's sword: fans of light blades that no hit uses up. Equipment can make
/// four whirlwind volleys follow each burst, and each blade of the super is chased by a second one.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/MainWeaponSkill.h"

namespace horde {

class LightsaberSkill : public MainWeaponSkill {
public:
    void ComputeProper() override;
    void Shoot() override;

private:
    void PlayShootComplete() override;
    void SkillTick(float dt) override;
    void StartBurst();
    void ShootDueBlades(float dt);
    void EndVolley();
    void SetAttackDir();
    bool InWhirlwind() const { return skillIndex > 0; }

    Vector3 dir;                     // of this volley; a whirlwind turns on from the one before
    int volleySize = 0;              // blades in it, as of its start
    int skillIndex = 0;              // whirlwind volleys started in this burst
    bool bCanWhirlwindChop = false;  // as of the burst's start
};

class HeroKingSwordSkill final : public LightsaberSkill {};

class LightsaberBullet : public Bullet {
public:
    /// `cnt` is the blade's number in a volley that goes along the unit vector `dir`.
    void InitData(int cnt, Vector3 dir);

protected:
    /// The blade has shown up, and flies toward `targetPos`.
    virtual void OnShowEffect() {}

    Vector3 targetPos;

private:
    void ShowUp();

    Vector3 heading;
    float rootScale = 1;
};

class HeroKingSwordBullet final : public LightsaberBullet {
    void OnShowEffect() override;
    void CreateTwoSectionChopp();
    void InitSecondSection(Vector3 aimPoint);

    Vector3 originPos;  // where the blade showed up
};

}  // namespace horde
