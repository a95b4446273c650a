/// The firework and its super, the salute cannon: rockets that blast shortly after their first hit, or their flight.
#pragma once

#include "weapons/Bullet.h"
#include "weapons/LiveEntities.h"

namespace horde {

class FireWorksSkill final : public PlayerSkill {
public:
    void Shoot() override;
};

class RoyalSaluteCannonSkill final : public PlayerSkill {
public:
    void Shoot() override;

private:
    void InitData(int id) override;
};

/// Flies on, and goes on hitting, while its fuse burns. The fuse is real time, so it burns during a pause too.
class Rocket : public Bullet {
public:
    void InitProp(const SetupArgs& o) override;

protected:
    explicit Rocket(float fuseSeconds) : fuseSeconds(fuseSeconds) {}

    void Launch();
    virtual void Blast() = 0;
    void ShowBlast(std::string_view clip, ESoundConfig sound);

    float bombRange = 0;  // as the weapon had it at the launch

private:
    void OnTriggerComplete(Entity& /*other*/) override { Arm(); }
    void TimeEndComplete() override { Arm(); }
    void Arm();

    const float fuseSeconds;
    bool bBomb = false;  // the fuse has been lit
};

/// Its blast spares the monsters that it hit in flight.
class FireWorksBullet final : public Rocket {
public:
    FireWorksBullet();

    void InitData();

private:
    void OnCreate() override;
    void Blast() override;
    void OnHurt();

    Vector3 aniScale;  // the template's
    int harmlessTimer = -1;
};

/// A spark on the rim of the cannon's blast. It has no picture, and hits only in the moment of that blast.
class RoyalFireWorks final : public Bullet {
public:
    bool checkHit(Entity& /*other*/, float /*otherSize*/) override { return true; }
    void InitData();
};

class RoyalSaluteCannonBullet final : public Rocket {
public:
    RoyalSaluteCannonBullet();

    void InitData();

private:
    void CleanUp() override { smallFireworksList.DestroyAll(); }
    void Blast() override;
    void OnHurt();
    static void OnBomb(Bullet& blast);

    LiveEntities<RoyalFireWorks> smallFireworksList;
};

}  // namespace horde
