// The searches for targets. They go through the grid in rings of cells round the entity's own.
#include <algorithm>

#include "battle/GameContext.h"
#include "battle/entity/Entity.h"
#include "battle/entity/EntityManager.h"
#include "engine/core/Random.h"
#include "framework/Util.h"

namespace horde {
namespace {

constexpr float blindAimDistance = 5;

int LastRing(const Grid& grid, int x, int y) {
    return std::max({x, grid.Columns() - 1 - x, y, grid.Rows() - 1 - y});
}

/// The order decides between monsters that are equally near: left column, right column, top row, bottom row.
template <class Visit>
void ForEachInRing(Grid& grid, int x, int y, int ring, const Visit& visit) {
    const auto cell = [&](int column, int row) {
        if (grid.Contains(column, row)) visit(grid.At(column, row));
    };
    if (ring == 0) return cell(x, y);
    for (const int column : {x - ring, x + ring}) {
        for (int row = y - ring; row <= y + ring; ++row) cell(column, row);
    }
    for (const int row : {y + ring, y - ring}) {
        for (int column = x - ring + 1; column < x + ring; ++column) cell(column, row);
    }
}

bool Ignores(IgnoreList ignoreList, const Entity& entity) {
    return std::ranges::find(ignoreList, entity.EntityId) != ignoreList.end();
}

struct Nearest {
    void FindInArea(const Area& area, Vector3 from, IgnoreList ignoreList) {
        for (Entity* monster : area.enemyColliders) {
            const float candidate = SqrLength(monster->Position() - from);
            if (!(candidate < distance) || monster->Destroyed() || Ignores(ignoreList, *monster)) continue;
            distance = candidate;
            entity = monster;
        }
    }

    Entity* entity = nullptr;
    float distance = std::numeric_limits<float>::max();  // squared
};

}  // namespace

bool Entity::CheckInAttackRange(const Entity& enemy, float range) const {
    const Vector3 offset = enemy._position - _position;
    return std::abs(offset.x) <= range && std::abs(offset.y) <= range && SqrLength(offset) <= range * range;
}

Entity* Entity::FindCloest(IgnoreList ignoreList) const {
    EntityManager& entities = GameContext::Entity();
    Nearest nearest;
    const auto search = [&](const Area& area) { nearest.FindInArea(area, _position, ignoreList); };
    const int lastRing = LastRing(entities.Areas, areaX, areaY);
    for (int ring = 0; ring <= lastRing && !nearest.entity; ++ring) {
        ForEachInRing(entities.Areas, areaX, areaY, ring, search);
    }
    search(entities.superArea);
    return nearest.entity;
}

Entity* Entity::FindCloestInRange(float range, IgnoreList ignoreList) const {
    Entity* nearest = FindCloest(ignoreList);
    return nearest && CheckInAttackRange(*nearest, range) ? nearest : nullptr;
}

Vector3 Entity::GetCloestAttackPos(float range, IgnoreList ignoreList) const {
    const Vector3 blindAim = _position + blindAimDistance * RandomShootDir();
    const Entity* target = FindCloestInRange(range, ignoreList);
    return target ? target->_position : blindAim;
}

void Entity::FindRangeEntitys(float range, IgnoreList ignoreList, std::vector<Entity*>& targets) const {
    targets.clear();
    const auto collect = [&](const Area& area) {
        for (Entity* monster : area.enemyColliders) {
            if (monster->Destroyed() || !monster->Collision || !CheckInAttackRange(*monster, range)) continue;
            if (!Ignores(ignoreList, *monster)) targets.push_back(monster);
        }
    };
    EntityManager& entities = GameContext::Entity();
    collect(entities.superArea);
    const int lastRing = std::min(Saturate<int>(std::ceil(range)), LastRing(entities.Areas, areaX, areaY));
    for (int ring = 0; ring <= lastRing; ++ring) ForEachInRing(entities.Areas, areaX, areaY, ring, collect);
}

std::vector<Entity*> Entity::FindRangeEntitys(float range, IgnoreList ignoreList) const {
    std::vector<Entity*> targets;
    FindRangeEntitys(range, ignoreList, targets);
    return targets;
}

Entity* Entity::GetAttackRangeEntity(float range, IgnoreList ignoreList) const {
    static std::vector<Entity*> targets;
    FindRangeEntitys(range, ignoreList, targets);
    return targets.empty() ? nullptr : Util::RandomValue(targets);
}

Vector3 Entity::GetAttackRangeEntityPos(float range, IgnoreList ignoreList) const {
    const Entity* target = GetAttackRangeEntity(range, ignoreList);
    return target ? target->_position : _position + blindAimDistance * RandomShootDir();
}

Vector3 Entity::RandomShootDir() {
    const float angle = Random::Range(0.0f, 360.0f);
    return Normalized(Rotated(Vector3(0, 1, 0), angle > 180 ? angle - 360 : angle));
}

}  // namespace horde
