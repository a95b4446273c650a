/// The shotgun and its super, the gatling gun: fans of pellets from one muzzle point. The super fires two fans in a
/// burst, and its pellets come in six colours and end in a burst of their own.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "weapons/Bullet.h"
#include "weapons/MainWeaponSkill.h"

namespace horde {

class HazeBulletGunSkill : public MainWeaponSkill {
public:
    void Shoot() override;
};

class GatelinSkill final : public HazeBulletGunSkill {
    void SkillTick(float dt) override;
    void ShootFan();
};

class HazeBulletGunBullet : public Bullet {
public:
    float ExAttack() override;
    float ExLifeTime() const override;
    /// `cnt` is the pellet's number in its fan, from 0.
    virtual void InitData(int cnt, Vector3 aimPoint);
};

class GatelinBullet final : public HazeBulletGunBullet {
public:
    void InitData(int bulletCnt, Vector3 aimPoint) override;

    HORDE_MORE_FIELDS(HazeBulletGunBullet, spLists, bullet)

private:
    void BeginDestroy() override { PlayBomb(); }
    /// A pellet whose time runs out while it bursts starts the clip again, but goes no later for that.
    void TimeEndComplete() override { PlayBomb(); }
    void PlayBomb();

    std::vector<SpriteRenderer*> spLists;  // one for each colour
    Node* bullet = nullptr;                // the pellet in flight, which the burst clips hide
    size_t colour = 0;
};

}  // namespace horde
