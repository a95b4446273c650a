/// The search that the blasts and pools of all weapons share.
#pragma once

#include <utility>
#include <vector>

#include "battle/entity/Entity.h"

namespace horde {

/// Calls `hit` with every monster whose centre lies within `range` of the blast. The monsters are all found first, so
/// `hit` may kill, make entities, change the ignore list and set off further blasts.
template <class Hit>
void ForEachInBlast(const Entity& blast, float range, IgnoreList ignoreList, const Hit& hit) {
    static std::vector<Entity*> spare;
    std::vector<Entity*> monsters = std::exchange(spare, {});
    blast.FindRangeEntitys(range, ignoreList, monsters);
    for (Entity* monster : monsters) {
        if (!monster->Destroyed()) hit(*monster);
    }
    spare = std::move(monsters);
}

}  // namespace horde
