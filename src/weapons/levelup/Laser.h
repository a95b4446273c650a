/// The laser and its super: beams that stay on the hero and burn whatever is in them, again and again. The super's are
/// wider, and sweep slowly round.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/LiveEntities.h"
#include "weapons/RehitTimer.h"

namespace horde {

class LaserBullet : public Bullet {
public:
    /// Sets up beam `index`, from 0, of a burst of `count`.
    virtual void InitData(int index, int count);
    void Logic(float delta) override;

    HORDE_MORE_FIELDS(Bullet, fireworks)

protected:
    /// Points the hits and the picture along `dir`.
    void Point(Vector3 dir);

private:
    enum class Phase { Starting, Burning, Fading };

    virtual void Sweep(float /*delta*/) {}
    void OnCollisionEnemy(Entity& other) override;
    void TimeEndComplete() override;
    void CleanUp() override;

    float WidthFactor() const;
    void SwitchOn();
    void CheckVertex();
    void SetLaserScale(float length);

    Node* fireworks = nullptr;  // the glow at the far end, whose x runs along the beam

    Phase phase = Phase::Starting;
    float bulletTime = 0;   // seconds of fading
    float laserFlyDis = 0;  // the full length
    RehitTimer rehit;
    Lifetime hum;
};

class SuperLaserBullet final : public LaserBullet {
public:
    void InitData(int index, int count) override;

private:
    void Sweep(float delta) override;

    bool bRight = false;  // it turns clockwise
};

class LaserSkill : public PlayerSkill {
public:
    void ComputeProper() override;
    void Unload() override;
    void Shoot() override;

protected:
    LiveEntities<LaserBullet> bullets;
};

class SuperLaserSkill final : public LaserSkill {
public:
    /// Leaves the beams alone and, while there are any, the rhythm too.
    void ComputeProper() override;
};

}  // namespace horde
