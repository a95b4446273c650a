/// Explodes under the hero, or harmlessly when its time is up.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class EnemyMine final : public Hazard {
public:
    void InitParam(Enemy& monster, const ParamMap& p);

    HORDE_MORE_FIELDS(Entity, root, spMine, bombAni)

private:
    void Advance(float delta) override;
    void OnHeroContact() override;
    void PlayBomb();

    Handle<Node> root;  // one unit across at scale 1
    Handle<SpriteRenderer> spMine;
    Handle<Animator> bombAni;
    bool isBomb = false;
};

}  // namespace horde
