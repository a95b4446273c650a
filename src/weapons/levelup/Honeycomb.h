/// The honeycomb and its super: hives that pass through monsters and bounce off the edges. The super's let out bees.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/LiveEntities.h"

namespace horde {

class Hive : public BouncingBullet {
public:
    void InitProp(const SetupArgs& o) override;

private:
    void OnCollisionEnemy(Entity& other) override;
};

class HoneycombBullet final : public Hive {
public:
    void InitData(Vector3& attackDir);

private:
    void TouchWall() override;

    int springbackCnt = 0;  // wall contacts left
};

class SuperHoneycombBullet final : public Hive {
public:
    void Logic(float delta) override;
    void InitData();

private:
    void ShootBee();
    void CreateBee(int index, Vector3 dir, Vector3 pos);

    float beeCD = 0;  // seconds since the last bee
    float scaleRate = 1;
    Vector3 beeDir;    // of the first bee; zero until then
    int beeIndex = 0;  // of the latest bee, in quarter turns from `beeDir`
};

class SuperHoneycombBee final : public Bullet {
public:
    /// Leaves along `dir`, turned by the share `val` of a full turn.
    void InitData(Vector3 dir, float val, float scaleRate);

private:
    void InitSpeed(const PlayerSkill& weapon) override;
    void InitLifeTime(const PlayerSkill& weapon) override;
};

class HoneycombSkill final : public PlayerSkill {
public:
    void Shoot() override;
};

class SuperHoneycombSkill final : public PlayerSkill {
public:
    /// The bees fly on.
    void Unload() override { bulletList.DestroyAll(); }
    void Shoot() override;

private:
    LiveEntities<SuperHoneycombBullet> bulletList;
};

}  // namespace horde
