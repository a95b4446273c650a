/*
 * Moves and turns the head, and aims it again at the border. InitParam takes the first heading
 * from the monster's position, Advance the later ones from the head's own.
 */
#include "monsters/hazards/HeadButt.h"

#include "engine/scene/Register.h"
#include "framework/Extension.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

constexpr float angleSpeed = 180;  // degrees per second
constexpr float heightShare = 26.0f / 28;

}  // namespace

HORDE_COMPONENT(HeadButt);

void HeadButt::InitParam(Enemy& monster, float size, float speed, float rate, float seconds) {
    SetMaster(monster, rate, AttackAt::Creation);
    flySpeed = speed;
    lifeTime = seconds;
    _size = size / 2;
    spHead->SetSize({size, size * heightShare});
    direction = Normalized(MasterTarget() - MasterPosition());
}

void HeadButt::Advance(float delta) {
    if (liveTime > lifeTime) return Destroy();
    _position += direction * flySpeed * delta;
    if (CrossesBorder()) direction = Normalized(MasterTarget() - _position);
    Extension::LocalRotationZ(GetNode(), std::fmod(GetNode().LocalEuler().z + angleSpeed * delta, 360.0f));
}

bool HeadButt::CrossesBorder() const {
    // MinX and MinY are negative, so negating them gives the upper bounds. With a MinX of -10 and
    // a radius of 1, the head crosses once x is beyond 9 or -9.
    return std::abs(_position.x) + _size > -GameConfig::MinX || std::abs(_position.y) + _size > -GameConfig::MinY;
}

}  // namespace horde
