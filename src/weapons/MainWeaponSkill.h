/// The base of the hand-held weapons. It keeps a target, turns the hero toward it, and holds the weapon's rhythm
/// while the hero's shoot clip plays out.
#pragma once

#include "weapons/PlayerSkill.h"
#include "weapons/WeaponTarget.h"

namespace horde {

class MainWeaponSkill : public PlayerSkill {
public:
    void Init() override;
    void Tick(float dt) override;
    void OneAttackComplete() override;

    /// The target's position or, without a target, the last aim point.
    Vector3 GetAttackPos();
    void SetRoleFace(Vector3 dir);

    Vector3 attackPos;  // zero until there is something to aim at

protected:
    /// Places the hero's aim marker and turns the hero toward it.
    virtual void SetTargetPos(Vector3 targetPos);
    /// The hero's shoot clip has ended.
    virtual void PlayShootComplete();
    /// The rhythm, whenever the shoot clip lets it run.
    virtual void SkillTick(float dt) { PlayerSkill::Tick(dt); }
    static Node& AimMarker();
    void FindEnemy();
    void ShootUpdate(float dt);

    WeaponTarget targetEntity;
    bool needAim = true;  // a weapon clears it to hold its aim through a volley

private:
    void TrackEnemyUpdate(float dt);
    void AimAnewWithoutTarget();

    float findEnemyTime = 0;
};

}  // namespace horde
