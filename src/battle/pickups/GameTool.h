/// The base of the pickups. One waits until the hero comes near, backs off a little, flies into him and is collected.
#pragma once

#include "battle/entity/Entity.h"

namespace horde {

class GameTool : public StaticEntity {
public:
    bool IsCollide() const override { return false; }
    bool IsTrigger() const override { return true; }
    int Rate() const override { return 0; }
    void InitProp(const SetupArgs& o) override;
    void Logic(float delta) override { FlyGameTool(delta); }
    void SyncArea() override { MyArea().playerTriggers.push_back(this); }
    /// `other` must be the hero, whose reach for pickups stands in for his size.
    bool CheckCollision(Entity& other) override;
    void OnTrigger(Entity& other) override;

protected:
    explicit GameTool(float size) { _size = size; }

    virtual void FlyGameTool(float delta);
    /// The collection.
    virtual void GetGameTool() {}

    bool isFly = false;  // picked up

private:
    void BackOff(Vector3 hero, float delta);
    /// False when it has arrived.
    bool Approach(Vector3 hero, float delta);

    bool isReturn = true;  // still backing off
    float flySpeed = 0;
    float backSpeed = 0;
};

}  // namespace horde
