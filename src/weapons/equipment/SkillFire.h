/// A patch of fire that hurts and slows the monsters in it, again and again. Argument: the Fire.
#pragma once

#include "weapons/equipment/EquipBullet.h"

namespace horde {

class Particles;

class SkillFire final : public EquipBullet {
public:
    void InitProp(const SetupArgs& o) override;
    void HandleHit(Enemy& enemy, int64_t damage) override;
    int Id() const override { return EquipBulletId::Fire; }

private:
    void OnCreate() override;

    Fire fire;
    std::vector<Particles*> ps;
};

}  // namespace horde
