/// The dagger and its poisonous super: a fan of blades that wait unseen for their turn and grow as they leave the hand.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/MainWeaponSkill.h"

namespace horde {

class DaggerSkill : public MainWeaponSkill {
public:
    void ComputeProper() override;
    void Shoot() override;
};

class SuperDaggerSkill final : public DaggerSkill {
public:
    /// Equipment adds nothing to the super.
    void ComputeProper() override { MainWeaponSkill::ComputeProper(); }  // NOLINT(bugprone-parent-virtual-call)
};

class DaggerBullet : public Bullet {
public:
    /// `cnt` is the dagger's number in its burst, from 0.
    void InitData(int cnt);

private:
    void TakeAim(int cnt);
    void Throw(bool toTheRight);
    void UpdateScale();
    void OnCollisionEnemy(Entity& other) override;

    // What the dagger gets back when its wait is over.
    float curSpeed = 0;
    float rootScale = 1;
    Vector3 fullHitRect;

    float angle = 0;  // its turn in the fan, in degrees
};

class SuperDaggerBullet final : public DaggerBullet {
    void OnTriggerComplete(Entity& other) override;
};

}  // namespace horde
