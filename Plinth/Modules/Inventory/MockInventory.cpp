/*
 * An in-memory inventory that keeps counts and Unix-time expiries by item id. Each change edits
 * those maps first and then calls Refresh, which rebuilds the item lists from them.
 */
#include "Plinth/Modules/Inventory/MockInventory.h"

#include "Plinth/Time/TimeHelper.h"

#include <algorithm>
#include <limits>

namespace Plinth::Modules::Inventory {

void MockInventory::AddItemConfig(const ItemConfig& itemConfig) {
    if (itemConfig.Seconds <= 0) {
        AddItem(itemConfig.ItemId, itemConfig.Count);
    } else {
        AddTemporaryItem(itemConfig.ItemId, itemConfig.Seconds, itemConfig.ExpandTime);
    }
}

void MockInventory::AddItem(const std::string& itemId, std::int32_t count) {
    // The sum is taken in 64 bits so that it cannot wrap before the clamp. Holding 8 with capacity
    // 10, adding 5 gives 10 and adding -9 gives 0.
    const std::int64_t sum = static_cast<std::int64_t>(GetItemsCount(itemId)) + count;
    _counts[itemId] = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, GetItemsCapacity(itemId)));
    Refresh();
}

bool MockInventory::RemoveItem(const std::string& itemId, std::int32_t count) {
    // Removal is all or nothing; a count that reaches 0 keeps its entry.
    if (count < 0 || GetItemsCount(itemId) < count) {
        return false;
    }
    _counts[itemId] -= count;
    Refresh();
    return true;
}

std::int32_t MockInventory::GetItemsCount(const std::string& itemId) const {
    const auto found = _counts.find(itemId);
    return found != _counts.end() ? found->second : 0;
}

std::int32_t MockInventory::GetItemsCapacity(const std::string& itemId) const {
    const auto found = _capacities.find(itemId);
    // A missing, zero or negative capacity means unlimited.
    return found != _capacities.end() && found->second > 0 ? found->second : std::numeric_limits<std::int32_t>::max();
}

void MockInventory::AddTemporaryItem(const std::string& itemId, std::int32_t seconds, bool expandExisting) {
    const auto found = _expiries.find(itemId);
    // Extending counts from the stored expiry, not from now: 1000 plus 60 seconds gives 1060.
    // There is one expiry per id, so a second grant overwrites it.
    const std::int64_t from =
        expandExisting && found != _expiries.end() ? found->second : Time::TimeHelper::ToUnixTime(Time::DateTime::UtcNow());
    _expiries[itemId] = from + seconds;
    Refresh();
}

bool MockInventory::RemoveTemporaryItem(const TempItem& item) {
    // Only the id is matched; the expiry in the argument plays no part.
    const bool removed = _expiries.erase(item.ItemId) > 0;
    Refresh();
    return removed;
}

Time::DateTime MockInventory::GetTemporaryItemExpires(const TempItem& item) const {
    return Time::DateTime::FromBinary(item.ExpirationDate);
}

Time::TimeSpan MockInventory::GetTemporaryItemExpiresIn(const TempItem& item) const {
    return GetTemporaryItemExpires(item) - Time::DateTime::UtcNow();
}

void MockInventory::Refresh() {
    // Rebuilding invalidates references and iterators into both lists, so do not change the
    // inventory while looping over them.
    _items.clear();
    for (const auto& [id, count] : _counts) {
        _items.push_back(Item{id, count});
    }
    _tempItems.clear();
    for (const auto& [id, expiry] : _expiries) {
        // The map holds Unix seconds but the record holds the binary date form, which
        // GetTemporaryItemExpires decodes.
        _tempItems.push_back(TempItem{id, Time::TimeHelper::ToDateTime(expiry).ToBinary()});
    }
}

} // namespace Plinth::Modules::Inventory
