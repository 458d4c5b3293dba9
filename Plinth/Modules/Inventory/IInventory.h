#pragma once
// The player's items as other modules reach them: persistent items with a count, temporary
// items with an expiry, capacities, and hook items whose grant runs an action instead.
// Bad arguments raise ArgumentException and leave the record unchanged. Main thread only.
#include "Plinth/Modules/Inventory/InventoryItems.h"
#include "Plinth/Time/DateTime.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Plinth::Modules::Inventory {

class IInventoryHookHandler;

class IInventory {
public:
    using ChangedEvent = Engine::Event<>;
    using CountEvent = Engine::Event<const std::string&, std::int32_t>;
    using IdEvent = Engine::Event<const std::string&>;

    virtual ~IInventory() = default;

    /// After every save of the record.
    virtual ChangedEvent& InventoryChanged() = 0;
    /// A persistent grant: item id, the count added.
    virtual CountEvent& ItemAdded() = 0;
    /// A persistent removal: item id, the count removed.
    virtual CountEvent& ItemRemoved() = 0;
    /// A temporary grant or extension: item id, the seconds added.
    virtual CountEvent& TempItemAdded() = 0;
    /// An explicit removal of a temporary item (not an expiry).
    virtual IdEvent& TempItemRemoved() = 0;

    /// Seconds <= 0: AddItem(ItemId, Count); else AddTemporaryItem(ItemId, Seconds, ExpandTime).
    virtual void AddItemConfig(const ItemConfig& itemConfig) = 0;
    virtual void AddItem(const std::string& itemId, std::int32_t count) = 0;
    /// False (no change) when less than `count` is held.
    virtual bool RemoveItem(const std::string& itemId, std::int32_t count) = 0;
    /// The count of the first item with the id; 0 when none.
    virtual std::int32_t GetItemsCount(const std::string& itemId) const = 0;
    /// The configured capacity when above 0, else 2147483647.
    virtual std::int32_t GetItemsCapacity(const std::string& itemId) const = 0;
    /// The held items; valid until the next change.
    virtual const std::vector<Item>& GetItems() const = 0;
    virtual void AddTemporaryItem(const std::string& itemId, std::int32_t seconds, bool expandExisting) = 0;
    /// Removes the entry equal to `item` when it is held and not expired.
    virtual bool RemoveTemporaryItem(const TempItem& item) = 0;
    /// The temporary items; valid until the next change.
    virtual const std::vector<TempItem>& GetTemporaryItems() const = 0;
    virtual Time::DateTime GetTemporaryItemExpires(const TempItem& item) const = 0;
    /// Expiry minus now; negative once expired.
    virtual Time::TimeSpan GetTemporaryItemExpiresIn(const TempItem& item) const = 0;
    virtual bool IsHook(const std::string& itemId) const = 0;
    /// The installed handler, or null; valid until the configuration is applied again.
    virtual IInventoryHookHandler* GetHookHandler(const std::string& itemId) const = 0;
};

} // namespace Plinth::Modules::Inventory
