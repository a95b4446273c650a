/*
 * Hands out pooled objects by type and takes them back: Take makes one only when no spare is left,
 * and otherwise reuses the one returned last.
 */
#include "hotupdate/managers/PoolManager.h"

#include "engine/core/TypeName.h"

namespace horde {

IPool& PoolManager::Take(std::type_index type, Factory make) {
    std::vector<Slot*>& spare = freeSlots.FindOrAdd(type);
    if (spare.empty()) {
        std::unique_ptr<IPool> object = make();
        // An unordered_map does not move its elements when it grows, so the free lists can keep
        // pointers to these slots.
        Slot& added = slots[object.get()];
        added.object = std::move(object);
        spare.push_back(&added);
    }
    Slot& slot = *spare.back();
    spare.pop_back();
    slot.inUse = true;
    slot.object->Alloc();
    return *slot.object;
}

void PoolManager::Give(std::type_index type, IPool& object) {
    const auto found = slots.find(&object);
    // This also stops a second return, which would put the slot on the free list twice.
    if (found == slots.end() || !found->second.inUse) Fail("this {} is not out of its pool", TypeName(typeid(object)));
    Slot& slot = found->second;
    slot.inUse = false;
    object.Release();
    freeSlots.FindOrAdd(type).push_back(&slot);
}

}  // namespace horde
