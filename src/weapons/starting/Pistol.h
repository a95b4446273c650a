/// The pistol and its super, the submachine gun: single shots that burst on their last hit.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "weapons/Bullet.h"
#include "weapons/GunModel.h"
#include "weapons/MainWeaponSkill.h"

namespace horde {

class PistolSkill : public MainWeaponSkill {
public:
    void ComputeProper() override;
    void Shoot() override;
};

class SubmachineGunSkill final : public PistolSkill {
public:
    void Shoot() override;

private:
    void InitData(int id) override;
};

class PistolBullet : public Bullet {
public:
    void InitProp(const SetupArgs& o) override;
    float ExAttack() override;
    void InitData(Vector3 pos);

    HORDE_MORE_FIELDS(Bullet, sp)

private:
    void OnTriggerComplete(Entity& other) override;

    SpriteRenderer* sp = nullptr;  // the shot in flight; `Ani` is its burst
};

class SubmachineGunBullet final : public PistolBullet {};

/// Set up with {is it the super}.
class Pistol final : public GunModel {
public:
    void InitProp(const SetupArgs& o) override;

    void Shoot();
    Vector3 GunPoint() const;
    Vector3 ShootPoint() const;

    HORDE_MORE_FIELDS(GunModel, gunPoint, shootPoint, SubmachineGunpoint, SubmachineGunShootPoint, Ani)

private:
    void ShootComplete();

    Node* gunPoint = nullptr;
    Node* shootPoint = nullptr;
    Node* SubmachineGunpoint = nullptr;
    Node* SubmachineGunShootPoint = nullptr;
    Animator* Ani = nullptr;
    bool bSuperSkill = false;
};

}  // namespace horde
