/// The shock wave and its super, the light wave: a cone of waves that pass through every monster in their way.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/SharedAimSkill.h"

namespace horde {

class ShockWaveSkill : public SharedAimSkill {
public:
    void Shoot() override;
};

class LightWaveSkill final : public ShockWaveSkill {
public:
    void ComputeProper() override;
    void Shoot() override;
};

class ShockWaveBullet : public Bullet {
public:
    virtual void InitData(Vector3& attackDir);

private:
    /// In degrees. The cone widens with the size of the burst.
    float HalfCone() const;
};

class LightWaveBullet final : public ShockWaveBullet {
public:
    void InitData(Vector3& attackDir) override;
};

}  // namespace horde
