#include "support/Pilot.h"

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "battle/level/LevelManager.h"
#include "battle/level/MonsterWarnning.h"
#include "battle/pickups/Food.h"
#include "battle/pickups/GameBox.h"
#include "battle/pickups/Gold.h"
#include "engine/Clock.h"
#include "framework/GameConfig.h"
#include "weapons/PlayerSkill.h"

namespace horde {
namespace {

constexpr int headings = 16;
constexpr float lookAheadSeconds[] = {0.12f, 0.3f, 0.55f};
constexpr float sight = 7;
constexpr float fastestThreat = 25;  // anything faster has jumped
constexpr float markerRadius = 0.3f;

// The room that the pilot likes to have.
constexpr float threatMargin = 1.1f;
constexpr float wallMargin = 2.5f;
constexpr float shareOfReach = 0.75f;
constexpr float shortestReach = 1.2f;
constexpr float longestReach = 5;

// What things cost, against 1 for a threat that just grazes.
constexpr float hitCost = 4;
constexpr float markerCost = 0.4f;
constexpr float wallCost = 0.6f;
constexpr float outOfReachCost = 0.25f;  // a unit
constexpr float turnCost = 0.03f;
constexpr float whim = 0.02f;

// One who only backs away from a crowd ends in a corner, so the pilot leads it round an oval track instead.
constexpr float trackSize = 0.5f;  // as a share of the arena
constexpr float trackLeadDegrees = 30;
constexpr float crowdRadius = 4;
constexpr float trackWorthPerMonster = 0.08f;  // a unit
constexpr float mostTrackWorth = 1;

// A battle whose clock stands while the nearest monster stands out of reach, and nothing in sight moves, waits on
// monsters that do not come. The pilot then goes to them, and leaves the pickups and the track until the clock runs
// again: a pickup that lies nearer than one of its looks ahead would hold it beside it for ever.
constexpr float waitingSeconds = 10;
constexpr float stillSpeed = 0.1f;
constexpr float huntCost = 1;  // a unit
// Long enough for a wave that waits on monsters that come, as they mostly do, to have ended.
constexpr float longWaitSeconds = 30;

// What a unit of the way to a pickup is worth.
constexpr float chestWorth = 0.6f;
constexpr float coinWorth = 0.1f;
constexpr float foodWorth = 1.5f;  // times the share of life that is missing
constexpr float leastHunger = 0.25f;

Player& Hero() {
    return GameContext::Entity().Hero();
}

Vector2 PlaceOf(const Entity& entity) {
    return Vector2(entity.Position());
}

Vector2 ArenaCorner() {
    return {-GameConfig::MinX, -GameConfig::MinY};
}

/// From the edge of the entity's hit shape to a point at `offset` from its position. Negative inside.
float Gap(const Entity& entity, Vector2 offset) {
    if (const Vector3 rect = entity.HitRect(); rect.y > 0) {
        const float middle = rect.z > 0 ? rect.y : 0;
        const float along = std::abs(Dot(offset, entity.HitDir()) - middle) - rect.y;
        return std::max(along, std::abs(Cross(entity.HitDir(), offset)) - rect.x);
    }
    const float outside = Length(offset) - entity.Size();
    return entity.HollowSize() > 0 ? std::max(outside, entity.HollowSize() - Length(offset)) : outside;
}

/// 0 with `margin` to spare, and 1 with no room.
float Tightness(float room, float margin) {
    const float share = std::max(1 - room / margin, 0.0f);
    return share * share;
}

float WorthOf(const Entity& pickup) {
    if (dynamic_cast<const GameBox*>(&pickup)) return chestWorth;
    if (dynamic_cast<const Gold*>(&pickup)) return coinWorth;
    if (!dynamic_cast<const Food*>(&pickup)) return 0;  // gems come by themselves
    const float hunger = 1 - static_cast<float>(Hero().Life()) / static_cast<float>(Hero().maxHP);
    return hunger >= leastHunger ? foodWorth * hunger : 0;
}

/// A place on the track, a little ahead of the hero.
Vector2 NextOnTrack() {
    const Vector2 bearing = Normalized(PlaceOf(Hero()) / ArenaCorner());
    return Rotated(bearing, trackLeadDegrees) * ArenaCorner() * trackSize;
}

float FightingDistance() {
    const PlayerSkill* weapon = Hero().MainSkill();
    return weapon ? Clamp(weapon->AttackRange * shareOfReach, shortestReach, longestReach) : longestReach;
}

/// From the hero's position to the monster's, as the weapons aim, and no farther than it fights: a monster at the very
/// edge of the reach is not always hit.
float HuntingDistance() {
    const PlayerSkill* weapon = Hero().MainSkill();
    return weapon ? std::min(weapon->AttackRange * shareOfReach, FightingDistance()) : longestReach;
}

}  // namespace

Vector2 Pilot::Stick() {
    if (!GameContext::Entity().player || GameContext::IsPaused()) return stick;
    sinceDecision += Clock::DeltaTime();
    if (sinceDecision < reactionSeconds) return stick;
    Look(std::exchange(sinceDecision, 0));
    return stick = Decide();
}

bool Pilot::Hunts() const {
    return prey && waited >= waitingSeconds;
}

bool Pilot::Waits() const {
    return stood >= longWaitSeconds;
}

void Pilot::Look(float elapsed) {
    threats.clear();
    markers.clear();
    prey = wanted = nullptr;
    crowd = 0;
    places.swap(earlierPlaces);
    places.clear();

    const EntityManager& entities = GameContext::Entity();
    for (const auto* list : {&entities.AllMove(), &entities.AllStatic()}) {
        for (Entity* entity : *list) {
            if (!entity->Destroyed()) Notice(*entity, elapsed);
        }
    }
    for (MonsterWarnning* marker : entities.Warns()) markers.emplace_back(marker->GetNode().Position());
    Wait(elapsed);
}

/// Once the wait is long enough, it lasts until the clock runs again.
void Pilot::Wait(float elapsed) {
    const float now = GameContext::Level().Time();
    const bool clockStands = std::exchange(clock, now) == now;
    const bool quiet =
        std::ranges::none_of(threats, [](const Threat& threat) { return Length(threat.velocity) > stillSpeed; });
    const bool preyStandsAway = prey && prey->EntityId == preyId &&
                                Distance(PlaceOf(*prey), preyPlace) <= stillSpeed * elapsed &&
                                Distance(PlaceOf(*prey), PlaceOf(Hero())) > HuntingDistance();
    preyId = prey ? prey->EntityId : -1;
    preyPlace = prey ? PlaceOf(*prey) : Vector2();

    stood = clockStands ? stood + elapsed : 0;
    if (!clockStands || waited < waitingSeconds) waited = clockStands && quiet && preyStandsAway ? waited + elapsed : 0;
}

void Pilot::Notice(Entity& entity, float elapsed) {
    if (!entity.AutoKill()) return NoticePickup(entity);

    const Vector2 hero = PlaceOf(Hero());
    const Vector2 place = PlaceOf(entity);
    if (entity.AsEnemy() && (!prey || Gap(entity, hero - place) < Gap(*prey, hero - PlaceOf(*prey)))) prey = &entity;
    if (Gap(entity, hero - place) > sight) return;

    if (entity.AsEnemy() && Distance(hero, place) < crowdRadius) ++crowd;

    places[entity.EntityId] = place;
    const auto earlier = earlierPlaces.find(entity.EntityId);
    const Vector2 velocity = earlier == earlierPlaces.end() ? Vector2() : (place - earlier->second) / elapsed;
    threats.push_back({&entity, Length(velocity) < fastestThreat ? velocity : Vector2()});
}

void Pilot::NoticePickup(const Entity& pickup) {
    const float worth = pickup.IsStatic() && pickup.Collision ? WorthOf(pickup) : 0;
    const auto appeal = [](const Entity& entity, float value) {
        return value / (1 + Distance(PlaceOf(entity), PlaceOf(Hero())));
    };
    if (worth <= 0 || (wanted && appeal(pickup, worth) <= appeal(*wanted, wantedWorth))) return;
    wanted = &pickup;
    wantedWorth = worth;
}

Vector2 Pilot::Decide() {
    Vector2 best;
    float lowest = CostOf(best);
    for (int i = 0; i < headings; ++i) {
        const Vector2 heading = Rotated(Vector2(1, 0), 360.0f * static_cast<float>(i) / headings);
        const float cost = CostOf(heading) + random.Range(0.0f, whim);
        if (cost >= lowest) continue;
        lowest = cost;
        best = heading;
    }
    return best;
}

float Pilot::CostOf(Vector2 heading) const {
    const Vector2 limit = ArenaCorner() - Hero().Size();
    float cost = turnCost * Length(heading - stick);
    Vector2 place;
    for (const float seconds : lookAheadSeconds) {
        place = glm::clamp(PlaceOf(Hero()) + heading * Hero().Speed() * seconds, -limit, limit);
        cost += DangerAt(place, seconds);
    }

    const Vector2 room = limit - glm::abs(place);
    cost += wallCost * (Tightness(room.x, wallMargin) + Tightness(room.y, wallMargin));
    if (Hunts()) {
        return cost + huntCost * std::max(Distance(place, PlaceOf(*prey)) - HuntingDistance(), 0.0f);
    }
    cost += std::min(trackWorthPerMonster * crowd, mostTrackWorth) * Distance(place, NextOnTrack());
    if (wanted) return cost + wantedWorth * Distance(place, PlaceOf(*wanted));
    if (prey) cost += outOfReachCost * std::max(Gap(*prey, place - PlaceOf(*prey)) - FightingDistance(), 0.0f);
    return cost;
}

float Pilot::DangerAt(Vector2 place, float secondsAhead) const {
    const float heroSize = Hero().Size();
    // A hero with a short weapon has to let monsters come closer.
    const float margin = std::min(threatMargin, FightingDistance() - heroSize);
    float danger = 0;
    for (const auto& [entity, velocity] : threats) {
        const float room = Gap(*entity, place - PlaceOf(*entity) - velocity * secondsAhead) - heroSize;
        danger += room < 0 ? hitCost * (1 - room) : Tightness(room, margin);
    }
    for (const Vector2& marker : markers) {
        danger += markerCost * Tightness(Distance(place, marker) - markerRadius - heroSize, margin);
    }
    return danger;
}

}  // namespace horde
