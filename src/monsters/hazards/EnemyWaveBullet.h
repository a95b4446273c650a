/// A wave front that flies straight from its monster toward the monster's target, and ends when it hits the hero.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class EnemyWaveBullet final : public Hazard {
public:
    bool AutoKill() const override { return false; }
    void InitParam(Enemy& monster, const ParamMap& p);

    HORDE_MORE_FIELDS(Entity, ani, root, spSize)

private:
    void Advance(float delta) override;
    void OnHeroContact() override;

    Handle<Animator> ani;  // plays its default clip
    Handle<Node> root;     // drawn upward; 1 wide and 0.5 long at scale 1
    Handle<SpriteRenderer> spSize;
    Vector3 velocity;
};

}  // namespace horde
