/// The wooden bow and its super, the wind bow: arrows that pass through monsters and bounce off the edges of the screen
/// and the arena.
#pragma once

#include "weapons/Bullet.h"

namespace horde {

class WoodenBowSkill : public PlayerSkill {
public:
    void Shoot() override;
};

class BowWindSkill final : public WoodenBowSkill {};

class WoodenBowBullet : public BouncingBullet {
public:
    void InitData();

private:
    void OnCollisionEnemy(Entity& other) override;
    void TouchWall() override;

    int springbackCnt = 0;  // bounces left
};

class BowWindBullet final : public WoodenBowBullet {};

}  // namespace horde
