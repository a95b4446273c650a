/// A jet of flame: a fixed strip from just in front of its monster toward a target, which hurts in every frame of
/// contact.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class EnemyFire final : public Hazard {
public:
    void InitParam(Enemy& monster, Vector3 targetPos, const ParamMap& p);

    HORDE_MORE_FIELDS(Entity, spFire)

private:
    void Advance(float delta) override;

    Handle<SpriteRenderer> spFire;  // a square picture, drawn upward from its pivot
};

}  // namespace horde
