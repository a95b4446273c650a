/// The owls and their super, which adds an outer ring that flies the other way. Owls circle the hero for a while and
/// hurt what they touch. Their weapon moves them.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/LiveEntities.h"
#include "weapons/RehitTimer.h"

namespace horde {

class OwlBullet : public Bullet {
public:
    enum class Ring { Inner, Outer };

    /// Puts the owl on place `cnt`, from 0, of its ring.
    void InitData(int cnt, Ring ring);
    void Logic(float /*delta*/) override {}
    void Rotate(float time);

private:
    void OnCollisionEnemy(Entity& other) override;
    void TimeEndComplete() override;

    /// From the middle of the orbit.
    Vector3 OffsetAt(float degrees) const;
    void CheckDir();

    bool bEx = false;    // of the outer ring
    float flySpeed = 0;  // degrees a second
    float range = 0;
    float angle = 0;     // counter-clockwise from straight above the hero
    float curAngle = 0;  // turned since the monsters that it has hit were last forgotten
    float aniScale = 1;
    RehitTimer rehit;
};

class GroupAttackBullet final : public OwlBullet {};

class OwlSkill : public PlayerSkill {
public:
    void Tick(float dt) override;
    void ComputeProper() override;
    void Unload() override;
    void Shoot() override;

protected:
    void SendOwl(std::string_view name, OwlBullet::Ring ring);

private:
    LiveEntities<OwlBullet> bulletList;
};

class GroupAttackSkill final : public OwlSkill {
public:
    void Shoot() override;
};

}  // namespace horde
