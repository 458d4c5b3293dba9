/*
 * Stateless queries and list edits that use only the public inventory interface, so they give the
 * same answers over any implementation of it. The ownership checks come down to one expiry test,
 * which the others search with, negate or join with a count. The list helpers merge entries by id
 * into the caller's vector: the overload taking separate values does the arithmetic and the rest
 * forward to it. The coin helpers are ordinary item calls with a fixed id.
 */
#include "Plinth/Modules/Inventory/InventoryExtension.h"

#include "Plinth/Modules/Inventory/IInventory.h"

#include <algorithm>

namespace Plinth::Modules::Inventory {

bool InventoryExtension::HasTemporaryOrPersistentItem(const IInventory& inventory, const std::string& itemId) {
    return HasTemporaryItem(inventory, itemId) || inventory.GetItemsCount(itemId) > 0;
}

// An id may occur more than once, and an expired entry may still be listed until it is removed, so
// the search goes on past expired matches.
bool InventoryExtension::HasTemporaryItem(const IInventory& inventory, const std::string& itemId) {
    const std::vector<TempItem>& items = inventory.GetTemporaryItems();
    return std::any_of(items.begin(), items.end(), [&](const TempItem& item) {
        return item.ItemId == itemId && IsItemNotExpired(inventory, item);
    });
}

bool InventoryExtension::IsItemNotExpired(const IInventory& inventory, const TempItem& item) {
    // The comparison is strict: an item with exactly zero time left already counts as expired.
    return inventory.GetTemporaryItemExpiresIn(item) > Time::TimeSpan::zero();
}

bool InventoryExtension::IsItemExpired(const IInventory& inventory, const TempItem& item) {
    return !IsItemNotExpired(inventory, item);
}

void InventoryExtension::AddItem(std::vector<Item>& items, const std::string& itemId, std::int32_t count) {
    auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.ItemId == itemId; });
    if (found == items.end()) {
        items.push_back(Item{itemId, 0});
        // push_back may reallocate the vector, so the iterator has to be taken again before the
        // shared addition below.
        found = std::prev(items.end());
    }
    found->Count += count;
}

void InventoryExtension::AddItem(std::vector<Item>& items, const Item& item) { AddItem(items, item.ItemId, item.Count); }

void InventoryExtension::AddItems(std::vector<Item>& items, const std::vector<Item>& addItems) {
    // Without the copy, an append during the loop could invalidate the iteration. Passing one list
    // twice doubles it: {a, 2} becomes {a, 4}.
    const std::vector<Item> copy = addItems; // the two lists may be the same one
    for (const Item& item : copy) {
        AddItem(items, item);
    }
}

void InventoryExtension::AddItem(std::vector<ItemConfig>& items, const std::string& itemId, std::int32_t count,
                                 std::int32_t seconds, bool expandTime) {
    auto found =
        std::find_if(items.begin(), items.end(), [&](const ItemConfig& item) { return item.ItemId == itemId; });
    if (found == items.end()) {
        items.push_back(ItemConfig{itemId, 0, 0, true});
        found = std::prev(items.end());
    }
    found->Count += count;
    // With 60 seconds stored and 30 given, extending yields 90 and replacing yields 30. A new
    // entry starts at 0, so both ways give 30. The flag only selects the sum and is not stored.
    found->Seconds = expandTime ? found->Seconds + seconds : seconds;
}

void InventoryExtension::AddItem(std::vector<ItemConfig>& items, const ItemConfig& item) {
    AddItem(items, item.ItemId, item.Count, item.Seconds, item.ExpandTime);
}

void InventoryExtension::AddItems(std::vector<ItemConfig>& items, const std::vector<ItemConfig>& addItems) {
    const std::vector<ItemConfig> copy = addItems;
    for (const ItemConfig& item : copy) {
        AddItem(items, item);
    }
}

std::int32_t InventoryCoinsExtension::GetCoins(const IInventory& inventory) { return inventory.GetItemsCount(CoinsItemId); }

void InventoryCoinsExtension::AddCoins(IInventory& inventory, std::int32_t amount) { inventory.AddItem(CoinsItemId, amount); }

bool InventoryCoinsExtension::IsEnoughCoins(const IInventory& inventory, std::int32_t amount) {
    return GetCoins(inventory) >= amount;
}

bool InventoryCoinsExtension::SpendCoins(IInventory& inventory, std::int32_t amount) {
    // The short circuit keeps RemoveItem from being called when the balance is too low; otherwise
    // its result decides.
    return IsEnoughCoins(inventory, amount) && inventory.RemoveItem(CoinsItemId, amount);
}

} // namespace Plinth::Modules::Inventory
