/// The base of every monster class: a body that walks in the crowd.
#pragma once

#include "battle/enemy/Enemy.h"

namespace horde {

class MoveEnemy : public Enemy {
public:
    bool IsCollide() const override { return true; }
    bool IsTrigger() const override { return false; }
};

/// A monster that stays where it was made.
class StaticEnemy : public Enemy {
public:
    bool IsStatic() const override { return true; }
};

}  // namespace horde
