#pragma once
// Helpers over an inventory and over lists of items.
#include "Plinth/Modules/Inventory/InventoryItems.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Plinth::Modules::Inventory {

class IInventory;

class InventoryExtension {
public:
    /// An unexpired temporary item of the id, or a count above 0.
    static bool HasTemporaryOrPersistentItem(const IInventory& inventory, const std::string& itemId);
    /// Some temporary item of the id is not expired.
    static bool HasTemporaryItem(const IInventory& inventory, const std::string& itemId);
    static bool IsItemNotExpired(const IInventory& inventory, const TempItem& item);
    static bool IsItemExpired(const IInventory& inventory, const TempItem& item);

    /// Adds `count` to the first entry of the id, appending one with count 0 first.
    static void AddItem(std::vector<Item>& items, const std::string& itemId, std::int32_t count);
    static void AddItem(std::vector<Item>& items, const Item& item);
    static void AddItems(std::vector<Item>& items, const std::vector<Item>& addItems);

    /// Adds `count` to the first entry of the id (appending {id, 0, 0, true} first); its
    /// Seconds become Seconds + seconds when `expandTime`, else `seconds`.
    static void AddItem(std::vector<ItemConfig>& items, const std::string& itemId, std::int32_t count,
                        std::int32_t seconds, bool expandTime);
    static void AddItem(std::vector<ItemConfig>& items, const ItemConfig& item);
    static void AddItems(std::vector<ItemConfig>& items, const std::vector<ItemConfig>& addItems);
};

/// Coins are the item "item_coin".
class InventoryCoinsExtension {
public:
    static constexpr const char* CoinsItemId = "item_coin";

    static std::int32_t GetCoins(const IInventory& inventory);
    static void AddCoins(IInventory& inventory, std::int32_t amount);
    static bool IsEnoughCoins(const IInventory& inventory, std::int32_t amount);
    /// Removes `amount` coins when enough are held; else false without change.
    static bool SpendCoins(IInventory& inventory, std::int32_t amount);
};

} // namespace Plinth::Modules::Inventory
