/*
 * Keeps a haste area on its monster and lists it among the enemy triggers, through which OnTrigger
 * passes the speed effect on.
 */
#include "monsters/skills/AddSpeedArea.h"

#include "engine/scene/Register.h"

namespace horde {
namespace {

constexpr float hasteSeconds = 0.1f;  // renewed in every frame of contact

}  // namespace

HORDE_COMPONENT(AddSpeedArea);

void AddSpeedArea::InitParam(Entity& monster, float diameter, float speedRatio, float seconds) {
    master = &monster;
    addSpeedRatio = speedRatio;
    lifeTime = seconds;
    // The radius, while the picture scales by the whole diameter: 4 gives a _size of 2 and a scale
    // of 4.
    _size = diameter / 2;
    imgArea->GetNode().SetActive(true);
    imgArea->GetNode().SetLocalScale(diameter);
}

void AddSpeedArea::Logic(float delta) {
    if (master) _position = master->Position();
    liveTime += delta;
    if (liveTime >= lifeTime) Destroy();
}

void AddSpeedArea::SyncArea() {
    MyArea().enemyTriggers.push_back(this);
}

void AddSpeedArea::OnTrigger(Entity& other) {
    if (other.AsEnemy()) other.AddDeBuff(EDeBuffType::AddSpeed, {addSpeedRatio, hasteSeconds});
}

}  // namespace horde
