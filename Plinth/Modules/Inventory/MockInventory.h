#pragma once
// A test double of the inventory: counts, capacities and expiry times (Unix seconds) in
// maps, on the device clock. No hooks; its events are never raised. The running system
// does not create it.
#include "Plinth/Modules/Inventory/IInventory.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Plinth::Modules::Inventory {

class MockInventory final : public IInventory {
public:
    ChangedEvent& InventoryChanged() override { return _inventoryChanged; }
    CountEvent& ItemAdded() override { return _itemAdded; }
    CountEvent& ItemRemoved() override { return _itemRemoved; }
    CountEvent& TempItemAdded() override { return _tempItemAdded; }
    IdEvent& TempItemRemoved() override { return _tempItemRemoved; }

    void AddItemConfig(const ItemConfig& itemConfig) override;
    /// Adds up to the capacity.
    void AddItem(const std::string& itemId, std::int32_t count) override;
    bool RemoveItem(const std::string& itemId, std::int32_t count) override;
    std::int32_t GetItemsCount(const std::string& itemId) const override;
    std::int32_t GetItemsCapacity(const std::string& itemId) const override;
    void SetItemsCapacity(const std::string& itemId, std::int32_t capacity) { _capacities[itemId] = capacity; }
    const std::vector<Item>& GetItems() const override { return _items; }
    void AddTemporaryItem(const std::string& itemId, std::int32_t seconds, bool expandExisting) override;
    /// Removes the temporary item of that id.
    bool RemoveTemporaryItem(const TempItem& item) override;
    const std::vector<TempItem>& GetTemporaryItems() const override { return _tempItems; }
    Time::DateTime GetTemporaryItemExpires(const TempItem& item) const override;
    Time::TimeSpan GetTemporaryItemExpiresIn(const TempItem& item) const override;
    bool IsHook(const std::string&) const override { return false; }
    IInventoryHookHandler* GetHookHandler(const std::string&) const override { return nullptr; }

private:
    void Refresh(); ///< rebuilds the list views from the maps

    std::map<std::string, std::int32_t> _counts;
    std::map<std::string, std::int32_t> _capacities;
    std::map<std::string, std::int64_t> _expiries; ///< Unix seconds
    std::vector<Item> _items;
    std::vector<TempItem> _tempItems;
    ChangedEvent _inventoryChanged;
    CountEvent _itemAdded;
    CountEvent _itemRemoved;
    CountEvent _tempItemAdded;
    IdEvent _tempItemRemoved;
};

} // namespace Plinth::Modules::Inventory
