/// A shock ring that widens from its monster. Its band hurts in every frame of contact, and its hole is safe.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class EnemyRing final : public Hazard {
public:
    bool AutoKill() const override { return false; }
    void InitParam(Enemy& monster, const ParamMap& p);

    HORDE_MORE_FIELDS(Entity, imgRing1, imgRing2, ringAni)

private:
    void Advance(float delta) override;
    void SetDiameter(float outer);

    Handle<SpriteRenderer> imgRing1;  // the outer edge
    Handle<SpriteRenderer> imgRing2;  // the inner edge
    Handle<Node> ringAni;
    float scaleSpeed = 0;  // of the diameter
    float maxSize = 0;
};

}  // namespace horde
