/// The spiked club and its bigger super, the cactus: a narrow sector that sweeps round the hero, across the aim and on.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/MainWeaponSkill.h"

namespace horde {

class WolfTeethStickSkill : public MainWeaponSkill {
public:
    void Init() override;
    void Shoot() override;

private:
    void PlayShootComplete() override;
};

class CactusStickSkill final : public WolfTeethStickSkill {
    void InitData(int id) override;
};

/// One swing. In its template `rotateTr` carries `root`, which carries `Ani`, so that a swing to the left is the mirror
/// image of one to the right.
class WolfTeethStickBullet : public Bullet {
public:
    bool KnockSafe() const override { return true; }
    void InitProp(const SetupArgs& o) override;
    void Logic(float dt) override;
    void InitData(Vector3 aimPoint);

    HORDE_MORE_FIELDS(Bullet, rotateTr)

private:
    void StartSwing();
    void ShowClub();
    void TurnClub();
    void OnTriggerComplete(Entity& other) override;
    /// The sign of the swing's turn: one to the right goes clockwise.
    float Sense() const { return bRight ? -1.0f : 1.0f; }

    Node* rotateTr = nullptr;
    Vector3 arrowPos;  // the aim point
    bool swinging = false;
    bool bRight = false;
    float curAngle = 0;  // degrees swept, in either sense
};

class CactusStickBullet final : public WolfTeethStickBullet {};

}  // namespace horde
