/// The entities that a weapon has made and that still live, oldest first. One that dies or is cleared from the field
/// drops out by itself, so none of them has to report back.
#pragma once

#include <algorithm>
#include <vector>

#include "battle/entity/EntityRef.h"

namespace horde {

template <class T>
class LiveEntities {
public:
    /// Answers the entity, for its set-up.
    T& Add(T& entity) {
        std::erase_if(entities, [](const EntityRef<T>& entry) { return !entry.Living(); });
        entities.emplace_back(&entity);
        return entity;
    }

    int Count() const {
        return static_cast<int>(
            std::ranges::count_if(entities, [](const EntityRef<T>& entry) { return entry.Living() != nullptr; }));
    }

    /// `visit` may destroy entities, but must not add any to this list.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (size_t i = 0; i < entities.size(); ++i) {
            if (T* entity = entities[i].Living()) visit(*entity);
        }
    }

    /// Newest first.
    void DestroyAll() {
        while (!entities.empty()) {
            T* entity = entities.back().Living();
            entities.pop_back();
            if (entity) entity->Destroy();
        }
    }

private:
    std::vector<EntityRef<T>> entities;
};

}  // namespace horde
