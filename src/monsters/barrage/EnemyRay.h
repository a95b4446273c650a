/// The bullet of a ray curtain. It stays where it was fired, or rides with its master, and its speed makes it longer.
/// When its emitter gains a line, it swings round to keep the fan even.
#pragma once

#include "engine/motion/Animator.h"
#include "monsters/barrage/EnemyBullet.h"

namespace horde {

class EnemyRay : public EnemyBullet {
public:
    void InitParam(const BulletParams& values) override;
    void InitBarrage(const Shooter& shooter, Vector2 forward, int line) override;
    void Logic(float delta) override;
    /// Hurts in every frame of contact, and never slows.
    void OnTrigger(Entity& /*other*/) override { HurtHero(); }

    /// Whether it listens to GameEvent::LineNumberChange.
    virtual bool bListen() const { return true; }
    /// `angle` is by how much the step between two of the emitter's lines has shrunk.
    void onChangeLine(float angle, const Shooter& shooter);

    HORDE_MORE_FIELDS(EnemyBullet, rayAnimator, spSize, fireworks, viewSize, baseScale)

protected:
    void ApplyMove(Vector3 move, float delta) override;
    /// In the world, so that the picture stays on the hit rectangle however the node that carries it is turned.
    void ApplyEuler() override { GetNode().SetEuler(euler); }
    /// It stays where its master was last.
    void OnCarrierGone() override {}

private:
    void UpdateLen();
    void Swing(float delta);
    void PlayLoopAni();
    void PlayHideAni();

    Animator* rayAnimator = nullptr;
    SpriteRenderer* spSize = nullptr;  // the outline of the hit rectangle, for developers
    Node* fireworks = nullptr;         // a spark, whose x runs along the ray
    Vector2 viewSize{0.7f, 23};        // of the picture at scale 1
    float baseScale = 1;               // of the spark

    uint64_t shooterSerial = 0;
    float len = 0;
    float maxLen = 0;
    float adjustAngle = 0;  // the swing that is still to be made
    Vector3 localPos;       // from the master
    bool isHiding = false;
};

}  // namespace horde
