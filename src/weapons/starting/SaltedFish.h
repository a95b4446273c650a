/// The salted fish and its super, the invincible shark: standing slashes, in turn before and behind the hero. Equipment
/// can make each send a flying wave, the sword qi. The super is bigger, and heals the hero once in each burst.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/MainWeaponSkill.h"

namespace horde {

class SaltedFishSkill : public MainWeaponSkill {
public:
    void ComputeProper() override;
    void OneAttackComplete() override;
    void Shoot() override;

private:
    /// The aim is freed by the end of the burst, not of the clip.
    void PlayShootComplete() override {}
};

class InvincibleSharkSkill final : public SaltedFishSkill {
    void InitData(int id) override;
};

class SaltedFishBullet : public Bullet {
public:
    void Logic(float dt) override;
    /// Makes this a slash along the unit vector `dir`.
    void InitData(Vector3 dir);

    bool SwordQi = false;

private:
    void InitSwordQi(Vector3 targetPos);
    void Start(Vector3 targetPos, std::string_view clip);
    void OnCollisionEnemy(Entity& other) override;
};

/// The super's slash, and the sword qi of both weapons.
class InvincibleSharkBullet final : public SaltedFishBullet {};

}  // namespace horde
