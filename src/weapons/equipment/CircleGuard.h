/// The rings of the equipment: a pulse, a radiation ring and a storm. A ring may grow, may ride on the hero, and hits
/// each monster once in its life.
#pragma once

#include "weapons/equipment/EquipBullet.h"

namespace horde {

class CircleGuard : public EquipBullet {
public:
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override;
    void UpdatePosition() override;
    void SyncPosition() override;
    void OnTrigger(Entity& other) override;
    void HandleHit(Enemy& enemy, int64_t damage) override;

    /// Rides on the node that it hangs under.
    virtual bool Follow() const { return true; }

    HORDE_MORE_FIELDS(EquipBullet, a)

protected:
    virtual std::string_view animationName() const = 0;
    /// Plays the ring's clip so that it spans the row's life time.
    void SetPlaySpeed();

    Animator* a = nullptr;

private:
    float scaleSpeed = 0;  // growth of Scale in a second
};

/// Arguments: the attack (negative for the hero's own), the ImPulse, and whether it follows.
class Impulse final : public CircleGuard {
public:
    void InitProp(const SetupArgs& o) override;
    int Id() const override { return EquipBulletId::Impulse; }
    bool Follow() const override { return bFollow; }

private:
    std::string_view animationName() const override { return "hanqi_maichong"; }

    bool bFollow = false;
};

/// Argument: whether it follows. One that does lasts as long as its hero.
class RadiaGuard final : public CircleGuard {
public:
    void InitProp(const SetupArgs& o) override;
    int Id() const override { return EquipBulletId::Radia; }
    bool Follow() const override { return bMove; }
    float ExAttack() override;

private:
    std::string_view animationName() const override { return "hanqi_fushequan"; }
    void InitExSize() override;

    bool bMove = false;
};

/// Also wipes out the enemy bullets that it touches.
class Storm final : public CircleGuard {
public:
    int Id() const override { return EquipBulletId::Storm; }
    bool DestroyOtherBullet() const override { return true; }

private:
    std::string_view animationName() const override { return "fengbaxiaoguo"; }
};

}  // namespace horde
