/// One icicle in the trail of an IcicleBullet. All warnings of a trail vanish together; then its icicles strike one
/// after the other, in the order in which they were dropped. Each hurts the hero at most once.
#pragma once

#include "battle/entity/Entity.h"
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace horde {

class Icicle final : public Entity {
public:
    struct Drop {
        float attack;
        float hitRate;
        int iconIndex;  // the look from which the trail counts on
        int count;      // this icicle's place in the trail, from 1
        int maxCount;
        float interval;  // seconds between two icicles
    };

    bool AutoKill() const override { return true; }
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return true; }
    void InitProp(const SetupArgs& o) override;
    void InitParam(const Drop& drop);
    void Logic(float delta) override;
    void SyncArea() override;
    void OnTrigger(Entity& other) override;

    static constexpr int looks = 3;

    HORDE_MORE_FIELDS(Entity, animator, spWarn)

private:
    enum class Phase { Waiting, Shown, Hiding };

    void Enter(Phase next, std::string_view clipEnding);

    Handle<Animator> animator;
    Handle<SpriteRenderer> spWarn;

    Phase phase = Phase::Waiting;
    float liveTime = 0;
    float warnTime = 0;  // the ages at which the warning, the wait and the icicle end
    float waitTime = 0;
    float iceTime = 0;
    float hitRate = 1;
    int iconIndex = 1;
    bool isHurt = false;
};

}  // namespace horde
