/// Decides where a sensible player would push the stick: away from monsters, hazards and walls, within the main
/// weapon's reach, and toward chests, coins and food that is needed. When the battle waits on monsters that stand where
/// they are, it goes to them. It only looks: it changes nothing in the battle.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace horde {

class Entity;

class Pilot {
public:
    explicit Pilot(uint64_t seed) : random(seed) {}

    /// Of length 1, or zero. Ask in every frame: like a person, it changes its mind only every so often.
    Vector2 Stick();
    /// Whether it goes to monsters that the battle waits on, and leaves all else.
    bool Hunts() const;
    /// Whether the battle's clock has stood for long, as it may while a wave waits on its monsters.
    bool Waits() const;

    float reactionSeconds = 0.15f;

private:
    struct Threat {
        const Entity* entity;
        Vector2 velocity;
    };

    void Look(float elapsed);
    void Notice(Entity& entity, float elapsed);
    void NoticePickup(const Entity& pickup);
    void Wait(float elapsed);
    Vector2 Decide();
    float CostOf(Vector2 heading) const;
    float DangerAt(Vector2 place, float secondsAhead) const;

    RandomSource random;
    Vector2 stick;
    float sinceDecision = infinity;

    // What the last look showed.
    std::vector<Threat> threats;
    std::vector<Vector2> markers;  // where monsters are about to appear
    float crowd = 0;               // the monsters close by
    const Entity* prey = nullptr;
    const Entity* wanted = nullptr;
    float wantedWorth = 0;
    std::unordered_map<int, Vector2> places;  // by EntityId
    std::unordered_map<int, Vector2> earlierPlaces;

    // How long the battle has waited on monsters that do not come.
    float waited = 0;
    float stood = 0;  // whether they come or not
    float clock = -1;
    int preyId = -1;
    Vector2 preyPlace;
};

}  // namespace horde
