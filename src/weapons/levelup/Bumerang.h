/// The boomerang and its super, which throws a whole ring of them. Each flies out, hangs, and comes back along its own
/// line, and hits a monster once on either way.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "weapons/Bullet.h"

namespace horde {

class BumerangSkill final : public PlayerSkill {
public:
    void Shoot() override;
};

class SuperBumerangSkill final : public PlayerSkill {
public:
    void Shoot() override;

private:
    void InitData(int id) override;
};

class BumerangBullet : public Bullet {
public:
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override;
    void Throw(Vector3 targetPos);

private:
    void InitLifeTime(const PlayerSkill& weapon) override;
    void TurnBack();

    float flyTime = 0;   // on the way out
    float stayTime = 0;  // hanging at the turn
    bool bBack = false;
};

class SuperBumerangBullet final : public BumerangBullet {
public:
    /// Throw `cnt`, from 0, of a ring that starts at `dir`. The throw that finds `dir` zero aims, and fills it in.
    void InitData(Vector3& dir, int cnt);
};

/// A fading after-image, which takes no part in collisions. Set up with {scale, angle, is it the super, slanted}.
class BumerangGhost final : public Entity {
public:
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return false; }
    void SyncArea() override {}
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override;

    HORDE_MORE_FIELDS(Entity, sp, sp1, sp2)

private:
    void Fade();

    SpriteRenderer* sp = nullptr;
    SpriteRenderer* sp1 = nullptr;  // these two are the super's
    SpriteRenderer* sp2 = nullptr;
    float liveTime = 0;
};

}  // namespace horde
