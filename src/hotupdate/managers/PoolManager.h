/// The pools of plain objects, one for each type. It owns every object that it has made, in use or not.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/managers/MainPoolManager.h"

namespace horde {

class PoolManager final : public MainPoolManager {
private:
    struct Slot {
        std::unique_ptr<IPool> object;
        bool inUse = false;
    };

    IPool& Take(std::type_index type, Factory make) override;
    /// An object that is not in use, or not from here, is an error.
    void Give(std::type_index type, IPool& object) override;

    std::unordered_map<const IPool*, Slot> slots;
    OrderedMap<std::type_index, std::vector<Slot*>> freeSlots;
};

}  // namespace horde
