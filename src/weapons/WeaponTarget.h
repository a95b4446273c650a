/// The monster that a weapon or a projectile has chosen. It remembers where the monster was last seen, because the
/// monster may die, and its object serve as another, while it is still the target.
#pragma once

#include "battle/entity/Entity.h"

namespace horde {

class WeaponTarget {
public:
    WeaponTarget() = default;
    WeaponTarget(Entity* monster) : entity(monster), chosen(monster != nullptr) { Position(); }

    /// A monster was chosen, whether it still lives or not.
    explicit operator bool() const { return chosen; }
    bool IsDead() const { return chosen && !entity.Living(); }
    Entity* Living() const { return entity.Living(); }

    Vector3 Position() {
        if (entity) lastSeen = entity->Position();
        return lastSeen;
    }

private:
    EntityRef<Entity> entity;
    Vector3 lastSeen;
    bool chosen = false;
};

}  // namespace horde
