/// A blob that a monster lobs. It is harmless itself, and leaves a pool where it lands. The entity and its marker stay
/// at the landing point; only the picture flies.
#pragma once

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class AroundDuwu final : public Hazard {
public:
    bool IsTrigger() const override { return false; }
    void SyncArea() override {}
    /// `p` must outlive the blob, as the data manager's records do.
    void InitParam(float attack, const ParamMap& p, Vector3 enemyPos);

    HORDE_MORE_FIELDS(Entity, spWarn, duye, imgButter)

private:
    void Advance(float delta) override;
    void CreateDuwu() const;

    Handle<SpriteRenderer> spWarn;     // one unit across at scale 1
    Handle<Animator> duye;             // poison or fire in flight, drawn to the right
    Handle<SpriteRenderer> imgButter;  // anything else, drawn upward

    const ParamMap* skillParam = nullptr;
    Handle<Node> flying;  // the one of the two that shows
    Vector3 velocity;
};

}  // namespace horde
