/*
 * Counts the player's items in one map per item type, choosing the map by looking the id up in the
 * item table. Reads and changes alike go through GetTypeData, so an id that the table lacks counts
 * as 0 and cannot be used. The Item methods leave the dirty flag alone; the ItemData wrappers
 * raise it through Edit.
 */
#include "data/records/ItemData.h"

#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/ItemId.h"
#include "data/records/FirstRunGrant.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"

namespace horde {

const ItemCounts* Item::GetTypeData(int id) const {
    const auto& items = AppContext::Config().Table<ItemConfigDatabase>();
    const ItemConfigData* row = items.GetConfigData([id](const ItemConfigData& item) { return item.iD == id; });
    if (!row) {
        Debug::LogError("不存在{}", id);
        return nullptr;
    }
    const ItemCounts* counts = Data.Find(row->type);
    if (!counts) {
        // A type without a name is logged by its number.
        const std::string_view kind = EnumName(row->type);
        Debug::LogError("不存在itemType{}", kind.empty() ? std::to_string(EnumValue(row->type)) : std::string(kind));
    }
    return counts;
}

ItemCounts* Item::GetTypeData(int id) {
    // Casting const away is allowed because this overload is only reached through a non-const
    // Item.
    return const_cast<ItemCounts*>(std::as_const(*this).GetTypeData(id));
}

void Item::Set(int id, int count) {
    if (ItemCounts* counts = GetTypeData(id)) counts->Set(id, count);
}

void Item::Add(int id, int count) {
    if (ItemCounts* counts = GetTypeData(id)) counts->Set(id, WrappingAdd(counts->Get(id), count));
}

bool Item::Use(int id, int count) {
    ItemCounts* counts = GetTypeData(id);
    // Points at the stored count, so the subtraction changes the map itself. With 5 owned, using 3
    // leaves 2, and using 3 again is refused. An id with no entry is refused even for a count of
    // 0.
    int* owned = counts ? counts->Find(id) : nullptr;
    if (!owned || *owned < count) return false;
    *owned = WrappingSubtract(*owned, count);
    return true;
}

int Item::Count(int id) const {
    const ItemCounts* counts = GetTypeData(id);
    return counts ? counts->Get(id) : 0;
}

void ItemData::OnInitData() {
    constexpr std::pair<std::string_view, int> currencies[] = {
        {"coin", ItemId::Coin}, {"diamond", ItemId::Diamond}, {"love", ItemId::Love}};
    for (const auto& [entry, id] : currencies) {
        const std::span<const int> grant = FirstRunGrant(entry);
        if (!grant.empty()) Data().Add(id, grant.front());
    }
    const std::span<const int> pairs = FirstRunGrant("items");
    // The list is flat: id, count, id, count. An unpaired last number is ignored, so five numbers
    // make two grants.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) Data().Add(pairs[i], pairs[i + 1]);
}

}  // namespace horde
