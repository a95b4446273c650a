/// The mine and its super, the walking robot. Neither hurts by contact: a monster that comes near, or the end of their
/// time, starts a short countdown to a blast. They outlive a level-up, and the weapon itself.
#pragma once

#include "battle/entity/PlayerTrigger.h"
#include "weapons/Bullet.h"
#include "weapons/LiveEntities.h"

namespace horde {

/// From the countdown through the blast to the end of its smoke.
class BlastCountdown {
public:
    enum class Event { None, Blast, Over };

    bool Started() const { return waitExplosion; }
    /// Plays the clip so that it ends with the countdown.
    void Start(Animator& animator, std::string_view clip);
    Event Advance(float delta);

private:
    bool waitExplosion = false;
    bool bBomb = false;
    float explosionCountdownTime = 0;  // starts again at the blast
};

class MineBullet final : public PlayerTrigger {
public:
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override;
    void SyncArea() override;
    void OnTrigger(Entity& /*other*/) override {}

    void InitData();

private:
    void OnCreate() override;
    void CountdownExplosion();
    void OnBomb();

    BlastCountdown countdown;
    float liveTime = 0;
    float lifeTime = 0;
    float explosionRange = 0;
    float mineScale = 1;  // the template's
};

/// Its picture faces left.
class ExplodRobotBullet final : public Bullet {
public:
    void Logic(float delta) override;
    void OnTrigger(Entity& /*other*/) override {}

    void InitData();

    HORDE_MORE_FIELDS(Bullet, jiaoxia)

private:
    void OnCreate() override;
    void TimeEndComplete() override { CountdownExplosion(); }

    void FindTarget();
    Entity* ChooseMonster();
    void SetDir();
    void Walk(float delta);
    void CountdownExplosion();
    void OnBomb();

    Node* jiaoxia = nullptr;  // the shadow
    BlastCountdown countdown;
    float explosionRange = 0;
    float mineScale = 1;  // the template's
    EntityRef<Entity> targetEntity;
    Vector3 targetPos;
    std::vector<Entity*> eliteList;  // these two are valid only inside ChooseMonster
    std::vector<Entity*> commonEnemyList;
};

class MineSkill final : public PlayerSkill {
public:
    void Shoot() override;

private:
    LiveEntities<MineBullet> bulletList;
};

class ExplodRobotSkill final : public PlayerSkill {
public:
    void Shoot() override;

private:
    LiveEntities<ExplodRobotBullet> bulletList;
};

}  // namespace horde
