/// The saved record of how many of each item the player has.
#pragma once

#include "data/AutoGenerate/EconomyRows.h"
#include "data/records/IData.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace horde {

/// Counts by item id.
using ItemCounts = OrderedMap<int, int>;

struct Item {
    OrderedMap<EItemType, ItemCounts> Data = {
        {EItemType::Base, {}}, {EItemType::Prop, {}}, {EItemType::Equip, {}}, {EItemType::Special, {}}};

    HORDE_FIELDS(Data)

    /// The counts of the item's kind. Null, and logged, for an unknown item or a kind that has no counts; the other
    /// operations then change nothing.
    const ItemCounts* GetTypeData(int id) const;
    ItemCounts* GetTypeData(int id);
    void Set(int id, int count);
    void Add(int id, int count);
    /// False, with nothing taken, when there are fewer.
    bool Use(int id, int count);
    int Count(int id) const;
};

class ItemData final : public IData<Item> {
public:
    /// Marks the record dirty, as the caller may change what it gets.
    ItemCounts* GetTypeData(int id) { return Edit().GetTypeData(id); }
    void Add(int id, int count) { Edit().Add(id, count); }
    bool Use(int id, int count) { return Edit().Use(id, count); }
    int Count(int id) const { return Data().Count(id); }

private:
    void OnInitData() override;
};

}  // namespace horde
