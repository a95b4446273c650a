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

// The farthest ring that still has a cell in the grid. With 10 columns and 10 rows, cell (2, 3)
// gives max(2, 7, 3, 6) = 7.
int LastRing(const Grid& grid, int x, int y) {
    return std::max({x, grid.Columns() - 1 - x, y, grid.Rows() - 1 - y});
}

/// The order decides between monsters that are equally near: left column, right column, top row, bottom row.
template <class Visit>
void ForEachInRing(Grid& grid, int x, int y, int ring, const Visit& visit) {
    // A ring near the border sticks out over the grid, so the cells outside it are skipped here.
    const auto cell = [&](int column, int row) {
        if (grid.Contains(column, row)) visit(grid.At(column, row));
    };
    // At ring 0 the left and the right column are the same one, and the loops below would visit
    // the cell twice.
    if (ring == 0) return cell(x, y);
    for (const int column : {x - ring, x + ring}) {
        for (int row = y - ring; row <= y + ring; ++row) cell(column, row);
    }
    // The rows leave out the corners, which the columns have visited already: ring 1 has 3 + 3
    // cells in its columns and 1 + 1 in its rows.
    for (const int row : {y + ring, y - ring}) {
        for (int column = x - ring + 1; column < x + ring; ++column) cell(column, row);
    }
}

bool Ignores(IgnoreList ignoreList, const Entity& entity) {
    return std::ranges::find(ignoreList, entity.EntityId) != ignoreList.end();
}

// At equal distances the one found first stays. The order of the visits counts only because this
// comparison is strict.
Entity::Nearest Nearer(Entity::Nearest kept, Entity::Nearest candidate) {
    return candidate.distance < kept.distance ? candidate : kept;
}

}  // namespace

// The limit itself is in range. With a range of 3, an offset of (2.5, 2.5) passes the two cheap
// tests but fails the last one, as 12.5 > 9.
bool Entity::CheckInAttackRange(const Entity& enemy, float range) const {
    const Vector3 offset = enemy._position - _position;
    return std::abs(offset.x) <= range && std::abs(offset.y) <= range && SqrLength(offset) <= range * range;
}

Entity::Nearest Entity::FindInArea(const Area& area, IgnoreList ignoreList) const {
    Nearest nearest;
    for (Entity* monster : area.enemyColliders) {
        const float distance = SqrLength(monster->_position - _position);
        // The ignore list is searched from end to end, so that test comes last and runs only for a
        // monster that would become the nearest.
        if (distance < nearest.distance && !monster->Destroyed() && !Ignores(ignoreList, *monster)) {
            nearest = {monster, distance};
        }
    }
    return nearest;
}

Entity::Nearest Entity::FindEntity(int ring, IgnoreList ignoreList) const {
    Nearest nearest;
    ForEachInRing(GameContext::Entity().Areas, areaX, areaY, ring,
                  [&](const Area& area) { nearest = Nearer(nearest, FindInArea(area, ignoreList)); });
    return nearest;
}

// The walk ends at the first ring that yields a monster, so the ring counts before the exact
// distance. The big monsters of superArea stand in no cell and are compared in any case; at a tie
// the one from the grid wins.
Entity* Entity::FindCloest(IgnoreList ignoreList) const {
    const EntityManager& entities = GameContext::Entity();
    const int lastRing = LastRing(entities.Areas, areaX, areaY);
    Nearest nearest;
    for (int ring = 0; ring <= lastRing && !nearest.entity; ++ring) nearest = FindEntity(ring, ignoreList);
    return Nearer(nearest, FindInArea(entities.superArea, ignoreList)).entity;
}

// The range only judges the one monster that FindCloest picked. If that one is too far off, the
// result is null and no other is tried.
Entity* Entity::FindCloestInRange(float range, IgnoreList ignoreList) const {
    Entity* nearest = FindCloest(ignoreList);
    return nearest && CheckInAttackRange(*nearest, range) ? nearest : nullptr;
}

Vector3 Entity::GetCloestAttackPos(float range, IgnoreList ignoreList) const {
    // Drawn before the search, so each call uses up a random number even when there is a target.
    // GetAttackRangeEntityPos draws a direction only without one.
    const Vector3 blindAim = _position + blindAimDistance * RandomShootDir();
    const Entity* target = FindCloestInRange(range, ignoreList);
    return target ? target->_position : blindAim;
}

// Unlike FindInArea, this also turns away a monster whose Collision is off. The result tells
// whether the enemy was added.
bool Entity::AddCanAttackList(Entity& enemy, IgnoreList ignoreList, float range, std::vector<Entity*>& targets) const {
    if (enemy.Destroyed() || !enemy.Collision || !CheckInAttackRange(enemy, range)) return false;
    if (Ignores(ignoreList, enemy)) return false;
    targets.push_back(&enemy);
    return true;
}

void Entity::CheckArea(const Area& area, std::vector<Entity*>& targets, IgnoreList ignoreList, float range) const {
    for (Entity* monster : area.enemyColliders) AddCanAttackList(*monster, ignoreList, range, targets);
}

void Entity::FindRangeEntitys(float range, IgnoreList ignoreList, std::vector<Entity*>& targets) const {
    targets.clear();
    const auto collect = [&](const Area& area) { CheckArea(area, targets, ignoreList, range); };
    EntityManager& entities = GameContext::Entity();
    collect(entities.superArea);
    // Rounding up turns the range into a number of rings: 2.3 gives 3. That covers the range as
    // long as a cell is at least one unit wide. LastRing keeps a huge range from walking rings
    // without cells.
    const int lastRing = std::min(Saturate<int>(std::ceil(range)), LastRing(entities.Areas, areaX, areaY));
    for (int ring = 0; ring <= lastRing; ++ring) ForEachInRing(entities.Areas, areaX, areaY, ring, collect);
}

std::vector<Entity*> Entity::FindRangeEntitys(float range, IgnoreList ignoreList) const {
    std::vector<Entity*> targets;
    FindRangeEntitys(range, ignoreList, targets);
    return targets;
}

Entity* Entity::GetAttackRangeEntity(float range, IgnoreList ignoreList) const {
    // One list serves all calls and keeps its memory between them. Each call refills it, so no
    // pointer into it may be kept.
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
    // Angles above 180 become the equal negative turn: 270 is passed on as -90.
    return Normalized(Rotated(Vector3(0, 1, 0), angle > 180 ? angle - 360 : angle));
}

}  // namespace horde
