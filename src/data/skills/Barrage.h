/// The description of a bullet curtain: how its emitter fires, what its bullets do, and the events that change either
/// while it runs. The configuration facade owns the records; emitters and bullets point into them.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldRanges.h"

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
/// or a repeated id, is an error that says which. A number outside its range is kept, and told in `unplayable` when it
/// is given, else logged, as "bullet curtains, curtain 2 (record 2, line 2), lineNum: 50000 is above 1000, ...".
std::map<int, Barrage> ParseBarrages(std::string_view text, std::vector<std::string>* unplayable = nullptr);

/// What each number of a record, of an event and of an event's condition can be played with, by the names of the
/// fields in the text, in their order.
struct CurtainRanges {
    static std::span<const FieldRange> Record();
    static std::span<const FieldRange> Event();
    static std::span<const FieldRange> Condition();
    /// The number fields of the text that have no rule, as "event.para"; none, as a test holds.
    static std::vector<std::string> Undeclared();
};

/// The numbers of the record, its events and their conditions that lie outside their ranges, each as
/// "lineNum: 50000 is above ..." or "event 1, para: ...".
std::vector<std::string> UnplayableNumbers(const Barrage& data);

namespace Util {

/// One record, without its ";". A malformed record is an error.
Barrage StringToObject(std::string_view text);
std::string ObjectToString(const Barrage& data);

}  // namespace Util
}  // namespace horde
