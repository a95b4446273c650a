/// The blast where a monster has died. It hurts in its first frame only. Argument: the Boom.
#pragma once

#include "weapons/equipment/EquipBullet.h"

namespace horde {

class SkillBoom final : public EquipBullet {
public:
    void InitProp(const SetupArgs& o) override;
    void UpdatePosition() override;
    void HandleHit(Enemy& enemy, int64_t damage) override;
    int Id() const override { return EquipBulletId::Boom; }

    HORDE_MORE_FIELDS(EquipBullet, a)

private:
    Animator* a = nullptr;
    int frame = 0;  // since it was made
};

}  // namespace horde
