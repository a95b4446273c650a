/// The base of the hero's flying projectiles: it flies straight, counts its hits, and ends when those or its time run
/// out. Pooled; made by PlayerSkill::Create, and keeps its weapon alive.
#pragma once

#include "battle/entity/PlayerTool.h"
#include "battle/entity/WeaponMade.h"
#include "engine/motion/Animator.h"
#include "weapons/PlayerSkill.h"

namespace horde {

class Bullet : public PlayerTool, public WeaponMade {
public:
    /// A penetration of exactly this many hits is never used up.
    static constexpr int unlimitedHits = 99;

    void InitProp(const SetupArgs& o) override;
    void Logic(float dt) override;
    void SyncArea() override;
    void SyncPosition() override;
    void HandleHit(Enemy& enemy, int64_t realHurt) override;

    /// Flies toward that point, give or take the row's spread.
    void Shoot(Vector3 targetPos);
    /// Turns the picture along `dir` as it looks on the slanted plane.
    void SetSqrt2Angle(Vector3 dir);
    void SetAngle(Vector3 targetPos);
    /// The turn from straight up toward `pos`: negative to the right.
    float GetAngle(Vector3 pos) const;
    /// Bounces off the arena's wall and, when asked, the screen's edge. Answers whether it did.
    bool CheckCatapult(bool bCheckScreen);

    /// The spread of the aim, in degrees to either side.
    float Offset() const;

    Vector3 direction;
    int hitCnt = 0;               // hits left
    int killCount = 0;            // hits made
    bool BAutoDestroy = true;     // it ends with its last hit
    bool TimeAutoDestroy = true;  // it ends with its time; otherwise TimeEndComplete runs

    HORDE_MORE_FIELDS(PlayerTool, Ani, root, testTr)

protected:
    virtual void InitSpeed(const PlayerSkill& weapon) { _speed = weapon.FlySpeed; }
    virtual void InitLifeTime(const PlayerSkill& weapon) { SetLifeTime(weapon.LifeTime); }
    /// The last hit has been made.
    virtual void BeginDestroy() { Destroy(); }
    /// After a hit that does not end the projectile.
    virtual void OnTriggerComplete(Entity& /*other*/) {}
    /// After every hit.
    virtual void OnCollisionEnemy(Entity& /*other*/) {}
    virtual void TimeEndComplete() {}

    /// Stops and touches nothing more, but stays that long for its blast to be seen.
    void Linger(float seconds);

    Animator* Ani = nullptr;
    Node* root = nullptr;    // the picture, scaled with the size
    Node* testTr = nullptr;  // the outline that developers can show
    bool bTimeFlag = true;   // TimeEndComplete is still to come

private:
    void InitShape();
};

/// A projectile that bounces off the edges of the screen and of the arena, at most once in a frame.
class BouncingBullet : public Bullet {
public:
    void Logic(float dt) override;

protected:
    /// After a bounce, which lets it hit the same monsters again.
    virtual void TouchWall() {}
};

}  // namespace horde
