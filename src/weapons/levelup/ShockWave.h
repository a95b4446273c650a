/// The shock wave and its super, the light wave: a cone of waves that pass through every monster in their way.
#pragma once

#include "weapons/Bullet.h"

namespace horde {

class ShockWaveSkill : public PlayerSkill {
public:
    void Shoot() override;
};

class LightWaveSkill final : public ShockWaveSkill {
    void InitData(int id) override;
};

class ShockWaveBullet : public Bullet {
public:
    void InitData(Vector3& attackDir);

private:
    /// In degrees. The cone widens with the size of the burst.
    float HalfCone() const;
};

class LightWaveBullet final : public ShockWaveBullet {};

}  // namespace horde
