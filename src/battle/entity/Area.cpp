/*
 * Pairs up entities that may touch, cell by cell. Entities sit in the four lists of a cell;
 * CheckCollisionPlayer tests one cell against the hero, and CheckHitEnemy tests its shots and
 * guards against the targets of another. The lists hold plain pointers, and a touch may destroy an
 * entity or switch off its collision, so the state is read again just before each test.
 */
#include "battle/entity/Area.h"

#include "battle/entity/Entity.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

constexpr size_t initialRoom = 8;

bool Collides(const Entity& entity) {
    return !entity.Destroyed() && entity.Collision;
}

}  // namespace

Area::Area() {
    for (auto* list : {&enemyColliders, &playerTriggers, &enemyTriggers, &enemyBulletTriggers}) {
        list->reserve(initialRoom);
    }
}

// Clearing a vector keeps its capacity, so refilling the cell allocates only when a list outgrows
// its earlier size.
void Area::Clear() {
    enemyColliders.clear();
    playerTriggers.clear();
    enemyTriggers.clear();
    enemyBulletTriggers.clear();
}

void Area::CheckCollisionPlayer(Entity& player) const {
    for (size_t i = 0; i < playerTriggers.size(); ++i) {
        if (Entity& trigger = *playerTriggers[i]; Collides(trigger)) trigger.CheckCollision(player);
    }
    for (size_t i = 0; i < enemyColliders.size(); ++i) {
        // The hero is the tester here, so it is the monster that counts as a circle.
        if (Entity& monster = *enemyColliders[i]; Collides(monster)) player.CheckCollision(monster);
    }
}

void Area::CheckHitEnemy(const Area& other) const {
    for (size_t i = 0; i < enemyTriggers.size(); ++i) {
        Entity& shot = *enemyTriggers[i];
        // The shot is checked in every round: once a touch has used it up, it hits no further
        // monster.
        for (size_t j = 0; j < other.enemyColliders.size() && Collides(shot); ++j) {
            if (Entity& monster = *other.enemyColliders[j]; Collides(monster)) shot.CheckCollision(monster);
        }
    }
    // A guard also meets hazards whose collision is off, and goes on though a touch has switched its own off.
    for (size_t i = 0; i < enemyBulletTriggers.size(); ++i) {
        Entity& guard = *enemyBulletTriggers[i];
        if (!guard.Collision) continue;
        for (size_t j = 0; j < other.playerTriggers.size() && !guard.Destroyed(); ++j) {
            if (Entity& hazard = *other.playerTriggers[j]; !hazard.Destroyed()) guard.CheckCollision(hazard);
        }
    }
}

// GameConfig names the counts after what a row and a column hold.
Grid::Grid() : columns(GameConfig::RowCells), rows(GameConfig::ColumnCells), cells(columns * rows) {}

void Grid::Clear() {
    for (Area& cell : cells) cell.Clear();
}

void Grid::FailOutside(int x, int y) {
    Fail("cell ({}, {}) lies outside the grid", x, y);
}

}  // namespace horde
