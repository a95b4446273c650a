/// The energy shot and its super, the missile: orbs that home on a monster along a curve. The super's burst.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/GunModel.h"
#include "weapons/WeaponTarget.h"

namespace horde {

class EnergyShotSkill final : public PlayerSkill {
public:
    void Shoot() override;
};

class SuperMissileSkill final : public PlayerSkill {
public:
    void Shoot() override;
};

/// Follows a quadratic Bezier curve, which it lays anew from where it is whenever it aims again.
class EnergyShotBullet : public Bullet {
public:
    void InitProp(const SetupArgs& o) override;
    void Logic(float dt) override;
    void InitData();

protected:
    /// The end of the curve.
    virtual void OnMoveToTarget() { Destroy(); }

    bool bRun = false;

private:
    Entity* ChooseTarget() const;
    Vector3 RandomEnd() const;
    void Shoot();
    void RefreshTargetPos(Vector2 nowDiff);

    WeaponTarget targetEntity;
    float refreshTargetCD = 0;  // seconds since it last aimed
    float speed = 0;            // along the curve; unlike Speed(), without the hero's bonus
    float timer = 0;            // the curve's parameter, 0 to 1
    Vector2 p0;                 // start
    Vector2 p1;                 // control point
    Vector2 p2;                 // end
};

/// Bursts at its first touch or at the end of its curve, but not when its time runs out.
class SuperMissileBullet final : public EnergyShotBullet {
public:
    void InitProp(const SetupArgs& o) override;
    void Logic(float dt) override;
    void TriggerCollision(Entity& /*other*/) override { OnBomb(); }

private:
    /// The blast takes part in exactly one collision pass.
    enum class HurtState { Flying = -1, Burst, Hurting, Over };

    void OnMoveToTarget() override { OnBomb(); }
    void OnBomb();

    HurtState hurtState = HurtState::Flying;
};

class EnergyShot final : public GunModel {
public:
    void InitProp(const SetupArgs& o) override;

    Vector3 ShootPoint() const;

    HORDE_MORE_FIELDS(GunModel, shootPoint)

private:
    Node* shootPoint = nullptr;
};

}  // namespace horde
