/// A circle on the ground that grows as a warning, and then hurts the hero once before its skill's window closes.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "monsters/hazards/Hazard.h"

namespace horde {

class AreaHurt final : public Hazard {
public:
    bool AutoKill() const override { return false; }
    void InitParam(Enemy& monster, const ParamMap& p);

    HORDE_MORE_FIELDS(Entity, imgArea)

private:
    void Advance(float delta) override;
    void OnHeroContact() override;
    void Grow(float delta);

    Handle<SpriteRenderer> imgArea;  // one unit across at scale 1

    float initSize = 0;  // the drawn diameters; the hit always has the final one
    float curScale = 0;
    float targetSize = 0;
    float scaleTime = 0;  // the length of the warning
    float endFollowTime = 0;
    bool followMonster = false;
    bool followPlayer = false;  // wins over followMonster
    bool isPlayAni = true;
    bool isHurt = false;
};

}  // namespace horde
