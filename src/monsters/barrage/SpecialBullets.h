/// The bullets that do more than fly. The skill parameter "icicle" picks the kind.
#pragma once

#include "engine/motion/Animator.h"
#include "monsters/barrage/EnemyBullet.h"

namespace horde {

/// Explodes on contact or at the end of its life, and keeps hurting for as long as the explosion lasts.
class EnemyMissile final : public EnemyBullet {
public:
    void InitParam(const BulletParams& values) override;
    void Logic(float delta) override;
    void OnTrigger(Entity& other) override;

    HORDE_MORE_FIELDS(EnemyBullet, root, boomAni, bulletTr, boomAniTime)

private:
    void ReachTime() override { PlayBoomAni(); }
    void PlayBoomAni();
    void SetBoom(bool value);

    Handle<Node> root;  // one unit across at scale 1
    Handle<Animator> boomAni;
    Handle<Node> bulletTr;  // the flying picture
    float boomAniTime = 0.8f;
    bool isBoom = false;
};

/// Harmless itself, it drops a trail of icicles.
class IcicleBullet final : public EnemyBullet {
public:
    void InitProp(const SetupArgs& /*o*/) override { Collision = false; }
    void InitParam(const BulletParams& values) override;
    void Logic(float delta) override;

private:
    float interval = 1;
    float createTime = 1;  // the flight time of the next drop
    int count = 0;
    int maxCount = 0;
    int iconIdex = 0;
};

/// Hits with a rectangle that turns with its heading.
class SharkBullet final : public EnemyBullet {
public:
    void InitParam(const BulletParams& values) override;
    void Logic(float delta) override;
};

}  // namespace horde
