/// A beam from a fixed origin to the arena's border, which turns after the hero and hurts in every frame of contact.
/// It breaks, and tells its monster so, when the hero has outrun it.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class EnemyLaser final : public Hazard {
public:
    /// Times are ages of the beam, and angles degrees.
    struct Params {
        float hitRate;
        float angleSpeed;
        float lifeTime;
        float castTime;  // it is hidden and harmless until then
        float minTime;   // it cannot break before then
        float maxAngle;  // it breaks when the hero is this far off
    };

    bool AutoKill() const override { return false; }
    void InitParam(Enemy& monster, const Params& values);

    HORDE_MORE_FIELDS(Entity, rayAnimator, spSize, fireworks, root)

private:
    enum class Phase { Charging, Firing, Ending };

    void Advance(float delta) override;
    void OnHeroContact() override;
    void Chase(float delta);
    Vector2 toPlayer() const;
    Vector2 GroundDirection() const;
    void UpdateRot();
    void SetLaserScale(float len);
    void PlayLoopAni();
    void PlayHideAni();

    Handle<Animator> rayAnimator;  // stretched along y to the beam's length
    Handle<SpriteRenderer> spSize;
    Handle<Node> fireworks;  // under the animator, turned by a quarter; kept from being stretched with it
    Handle<Node> root;

    Params params{};
    Vector2 direction;  // as it looks on the screen
    Phase phase = Phase::Charging;
};

}  // namespace horde
