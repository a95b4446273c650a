/// A spinning head that flies straight at its monster's target, and aims anew whenever it touches the arena's border.
/// The monster's class throws it, in its PlayHeadButt hook.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class HeadButt final : public Hazard {
public:
    /// `size` is the diameter.
    void InitParam(Enemy& monster, float size, float speed, float rate, float seconds);

    HORDE_MORE_FIELDS(Entity, spHead)

private:
    void Advance(float delta) override;
    bool CrossesBorder() const;

    Handle<SpriteRenderer> spHead;
    Vector3 direction;
    float flySpeed = 0;
};

}  // namespace horde
