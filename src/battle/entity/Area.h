/// The collision grid and its cells. The entity manager owns it and empties it every frame; entities enrol themselves.
///
/// A hit can make an entity, which enrols at once: walk these lists by index wherever something may be hit.
#pragma once

#include <algorithm>
#include <vector>

namespace horde {

class Entity;

class Area {
public:
    Area();

    void Clear();
    /// Tests this cell's hazards and pickups against the hero, and the hero against its monsters.
    void CheckCollisionPlayer(Entity& player) const;
    /// Tests this cell's shots against the monsters and hazards of `other`.
    void CheckHitEnemy(const Area& other) const;

    bool HasShots() const { return !enemyTriggers.empty() || !enemyBulletTriggers.empty(); }
    bool HasTargets() const { return !enemyColliders.empty() || !playerTriggers.empty(); }

    std::vector<Entity*> enemyColliders;       // monster bodies
    std::vector<Entity*> playerTriggers;       // what acts on the hero
    std::vector<Entity*> enemyTriggers;        // what acts on monster bodies
    std::vector<Entity*> enemyBulletTriggers;  // what acts on the hero's hazards
};

class Grid {
public:
    /// Of the size that GameConfig gives.
    Grid();

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    bool Contains(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
    /// Throws outside the grid.
    Area& At(int x, int y) {
        if (!Contains(x, y)) FailOutside(x, y);
        return cells[x * rows + y];
    }
    void Clear();

    /// Visits the cells within `reach` columns and rows of (x, y), column by column.
    template <class Visit>
    void ForEachAround(int x, int y, int reach, const Visit& visit) {
        const int lastColumn = std::min(x + reach, columns - 1);
        const int lastRow = std::min(y + reach, rows - 1);
        for (int column = std::max(x - reach, 0); column <= lastColumn; ++column) {
            for (int row = std::max(y - reach, 0); row <= lastRow; ++row) visit(cells[column * rows + row]);
        }
    }

private:
    [[noreturn]] static void FailOutside(int x, int y);

    int columns;
    int rows;
    std::vector<Area> cells;
};

}  // namespace horde
