/// The base of the entities that only show a gun: they take no part in collisions, and their nodes stay where they are.
#pragma once

#include "battle/entity/Entity.h"

namespace horde {

class GunModel : public Entity {
public:
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return false; }
    void SyncArea() override {}
    void UpdatePosition() override {}
    void SyncPosition() override {}
};

}  // namespace horde
