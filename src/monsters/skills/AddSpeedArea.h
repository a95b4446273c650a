/// A circle that moves with its monster and hastens every monster inside it. Once the monster is gone, it stays where
/// it is until its time is up.
#pragma once

#include "battle/entity/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace horde {

class AddSpeedArea final : public Entity {
public:
    bool AutoKill() const override { return true; }
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return true; }
    void InitProp(const SetupArgs& /*o*/) override { liveTime = 0; }
    void InitParam(Entity& monster, float diameter, float speedRatio, float seconds);
    void Logic(float delta) override;
    void SyncArea() override;
    void OnTrigger(Entity& other) override;

    HORDE_MORE_FIELDS(Entity, imgArea)

private:
    Handle<SpriteRenderer> imgArea;  // one unit across at scale 1
    EntityRef<Entity> master;
    float addSpeedRatio = 1;
    float liveTime = 0;  // its age
    float lifeTime = 3;  // the age at which it ends
};

}  // namespace horde
