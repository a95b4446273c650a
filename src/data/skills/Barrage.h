/// The description of a bullet curtain: how its emitter fires, what its bullets do, and the events that change either
/// while it runs. The configuration facade owns the records; emitters and bullets point into them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace horde {

enum class BulletType { Normal, Ray };

/// ShootAngle, ShootRadius and LineCount belong to the emitter, the rest to each bullet.
enum class EventProperty { ShootAngle, ShootRadius, BulletSpeed, SelfRotationSpeed, BulletHeading, LineCount };
enum class EventChangeType { Increase, Decrease };
enum class EventChangeTime { PerSecond };

enum class Cond { GreaterThan, EqualTo, LessThan };
enum class CondProperty { EmitterTime, BulletFlightTime, Round };

struct CondBatch {
    CondProperty condProp{};
    Cond cond{};
    float param = 0;
};

struct BarrageEvent {
    EventProperty property{};
    EventChangeType changeType{};
    float para = 0;  // change per second
    EventChangeTime changeTime{};
    float duration = 0;            // seconds of active time; 0 or less for no limit
    std::vector<CondBatch> conds;  // all must hold in a frame for the event to act
};

/// Times are seconds and angles degrees.
struct ShootProp {
    int round = 0;
    float roundInterval = 0;  // from the end of a round to the next
    float shootAngle = 0;     // added to the emitter's initial angle
    int lineNum = 0;
    float lineInterval = 0;    // between the first shots of successive lines
    float range = 0;           // width of the fan; within 0.1 of 360 is a full circle
    float radius = 0;          // how far from the emit point bullets appear
    float bulletInterval = 0;  // between two bullets of one line
    float randomAngle = 0;     // jitter to either side
};

struct BulletProp {
    int count = 0;  // per line and round
    float speed = 0;
    float acce = 0;
    float lifeTime = 0;
    BulletType type{};
    float selfRotation = 0;  // degrees per second; at 0 or less the bullet faces its heading
    float initDir = 0;       // turn of the heading from the line's direction
    float maxLen = 0;        // of a ray
};

struct Barrage {
    int ID = 0;
    std::string Name;
    float duration = 10;  // seconds until the emitter ends
    ShootProp Shoot;
    BulletProp Bullet;
    std::vector<BarrageEvent> Events;
};

/// The text resource "Barrage": records with ";" between them and none after the last. A malformed or empty record,
/// or a repeated id, is an error that says which.
std::map<int, Barrage> ParseBarrages(std::string_view text);

namespace Util {

/// One record, without its ";". A malformed record is an error.
Barrage StringToObject(std::string_view text);
std::string ObjectToString(const Barrage& data);

}  // namespace Util
}  // namespace horde
