/// A bullet of a curtain: it flies, grows, bounces, steers, hurts the hero and may start a sub-curtain.
/// Its emitter calls InitParam and then InitBarrage. The bullet copies what it needs, because the emitter may be
/// playing another curtain long before the bullet ends.
#pragma once

#include "battle/entity/Entity.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/barrage/BulletParams.h"
#include "monsters/barrage/EventProgress.h"

namespace horde {

class ParamMap;
class Shooter;

class EnemyBullet : public Entity {
public:
    bool AutoKill() const override { return true; }
    bool IsEnemyBullet() const override { return true; }
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return true; }
    void InitProp(const SetupArgs& /*o*/) override {}
    void Logic(float delta) override;
    void SyncArea() override;
    void OnTrigger(Entity& other) override;

    virtual void InitParam(const BulletParams& values);
    /// `forward` is the unit direction of the emitter's line number `line`.
    virtual void InitBarrage(const Shooter& shooter, Vector2 forward, int line);

    Vector2 Direction() const { return direction; }
    /// The picture's path; empty for an id that has none. Icon 99 is a random candy.
    static std::string_view GetBulletIcon(int iconType);

    HORDE_MORE_FIELDS(Entity, sp, ani, initSize)

protected:
    void OnCreate() override;

    virtual void CheckReboud();
    virtual void ApplyEvent(const BarrageEvent& event, float delta);
    virtual void ApplyMove(Vector3 move, float delta);
    virtual void ReachTime() { Destroy(); }
    virtual void ApplyEuler() { GetNode().SetLocalEuler(euler); }

    void HurtHero() const;
    /// The skill's main table, also for a bullet of a sub-curtain.
    const ParamMap& MainParams() const;

    SpriteRenderer* sp = nullptr;  // the picture, if it has one
    BulletParams params;
    bool isLean = false;  // stands up to the camera, and flies as it looks on the screen
    int lineNo = 0;
    float timer = 0;  // the flight time
    float liveTime = 0;
    Vector2 direction;
    float rotationAngle = 0;  // the turn of the heading that is asked for in this frame
    Vector3 euler;

private:
    void ShowIcon();
    bool Holds(const CondBatch& condition) const;
    void Grow(float delta);
    void Steer(float delta);
    void ChaseHero(float delta);
    void TriggerSubShooter();

    Node* ani = nullptr;     // an animated picture, if it has one
    float initSize = 1.28f;  // the diameter of `ani` at scale 1
    const Sprite* templateSprite = nullptr;
    std::string_view icon;  // what `sp` shows; empty for the template's picture

    bool hitDestroy = true;
    float curSize = 0.5f;  // the hit radius at scale 1
    float acce = 0;
    float selfRotation = 0;
    int roundNo = 0;
    float subTime = 0;
    bool hasTriggerSub = false;
    std::vector<EventProgress> bulletEvents;
};

}  // namespace horde
