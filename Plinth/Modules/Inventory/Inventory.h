#pragma once
// The item inventory module. The record lives in the cloud data store under
// "plinth-inventory-data" (the engine JSON utility's compact JSON), is saved and
// synchronized after every change, and is merged with the cloud copy when the store
// reports a change or a sign-in. Remote configuration "InventoryConfig" grants the initial
// items once per installation and installs the hooks and capacities each time it is ready.
// Every frame, expired temporary items are removed with one save.
//
// Guards of this module's own: a hook that grants itself (directly or through others)
// stops at MaxHookDepth nested hooks with a log line; counts are added in 64 bits before
// the capacity check; nothing throws out of the configuration listener (bad entries are
// skipped with a log line, an unreadable value keeps what was applied before).
//
// Before a successful Initialize every operation throws ModuleNotInitializedException, so
// an unreadable stored record is never overwritten. Status set from outside. Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/Inventory/IInventory.h"
#include "Plinth/Modules/Inventory/InventoryHooks.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Plinth::Time {
class ITimeProvider;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}
namespace Plinth::Modules::DataCloud {
class IDataCloud;
enum class AccountStatus : std::int32_t;
} // namespace Plinth::Modules::DataCloud

namespace Plinth::Modules::Inventory {

class Inventory : public Module<Inventory>, public IInventory {
public:
    static constexpr const char* RemoteConfigKey = "InventoryConfig";
    static constexpr const char* DataKey = "plinth-inventory-data";
    /// Hooks nested deeper than this (a hook granting a hook item...) are dropped.
    static constexpr int MaxHookDepth = 8;

    /// The stored record.
    struct Data {
        bool InitialItemsAdded = false;
        std::vector<Item> Items;         ///< in the order of their first grant
        std::vector<TempItem> TempItems; ///< in the order of their grant; an id may repeat
        bool operator==(const Data&) const = default;
        PLINTH_JSON_FIELDS(InitialItemsAdded, Items, TempItems)

        /// Per item id the larger count, per temporary item id the later expiry (as the
        /// stored numbers); unknown ones are appended. InitialItemsAdded stays.
        void MergeItemsForHigherValue(const Data& otherData);
    };

    struct ItemCapacityConfig {
        std::string ItemId;
        std::int32_t Capacity = 0;
        PLINTH_JSON_FIELDS(ItemId, Capacity)
    };

    /// The remote configuration "InventoryConfig".
    struct Config {
        std::vector<ItemConfig> InitialItems;
        std::vector<HookConfig> Hooks;
        std::vector<ItemCapacityConfig> Capacities;
        PLINTH_JSON_FIELDS(InitialItems, Hooks, Capacities)
    };

    Inventory();
    ~Inventory() override;

    /// Keeps the services, loads the record, subscribes to the store's changes and to the
    /// configuration's ready event (the configuration is not read now). The store must
    /// outlive this module unless it is a component (then it is resolved on every use).
    /// Throws std::invalid_argument for a missing service and the reader's error for an
    /// unreadable stored record; the module then stays uninitialized. Only the first
    /// successful call acts.
    void Initialize(DataCloud::IDataCloud* dataCloud, std::shared_ptr<Time::ITimeProvider> timeProvider,
                    RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);
    bool IsInitialized() const { return _initialized; }

    /// Removes every item and unexpired temporary item (with their events and saves), then
    /// starts a new empty record, so the initial items are granted again at the next
    /// configuration-ready event. For developer tools.
    void ClearInventory();

    /// Picks the random hook's item; by default a generator seeded from the device.
    void SetRandomIndexSource(RandomIndexSource source);

    const Data& GetData() const { return _data; }

    ChangedEvent& InventoryChanged() override { return _inventoryChanged; }
    CountEvent& ItemAdded() override { return _itemAdded; }
    CountEvent& ItemRemoved() override { return _itemRemoved; }
    CountEvent& TempItemAdded() override { return _tempItemAdded; }
    IdEvent& TempItemRemoved() override { return _tempItemRemoved; }

    void AddItemConfig(const ItemConfig& itemConfig) override;
    void AddItem(const std::string& itemId, std::int32_t count) override;
    bool RemoveItem(const std::string& itemId, std::int32_t count) override;
    std::int32_t GetItemsCount(const std::string& itemId) const override;
    std::int32_t GetItemsCapacity(const std::string& itemId) const override;
    const std::vector<Item>& GetItems() const override { return _data.Items; }
    void AddTemporaryItem(const std::string& itemId, std::int32_t seconds, bool expandExisting) override;
    bool RemoveTemporaryItem(const TempItem& item) override;
    const std::vector<TempItem>& GetTemporaryItems() const override { return _data.TempItems; }
    Time::DateTime GetTemporaryItemExpires(const TempItem& item) const override;
    Time::TimeSpan GetTemporaryItemExpiresIn(const TempItem& item) const override;
    bool IsHook(const std::string& itemId) const override;
    IInventoryHookHandler* GetHookHandler(const std::string& itemId) const override;

protected:
    /// Removes the expired temporary items, saving once when there were any.
    void Update() override;

private:
    void RequireInitialized() const;
    DataCloud::IDataCloud& Store() const;
    std::optional<Data> LoadData() const;
    /// Saves, synchronizes and raises InventoryChanged.
    void DataChanged();
    void WriteAndSync();

    /// Runs the hook of `itemId` and saves; false when there is none.
    bool RunHook(const std::string& itemId);
    void GrantItem(const std::string& itemId, std::int32_t count, bool save);
    void GrantTemporaryItem(const std::string& itemId, std::int32_t seconds, bool expandExisting, bool save);

    void OnConfigReady();
    void ApplyConfig();
    void GrantInitialItems(const std::vector<ItemConfig>& items);
    void OnDataUpdated(const std::vector<std::string>& ids);
    void OnAccountStatusChanged(DataCloud::AccountStatus status);
    void MergeWithStored();

    std::function<DataCloud::IDataCloud*()> _dataCloud;
    std::shared_ptr<Time::ITimeProvider> _timeProvider;
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    Data _data;
    std::map<std::string, std::shared_ptr<IInventoryHookHandler>> _hooks;
    std::map<std::string, std::int32_t> _capacities;
    bool _initialized = false;
    int _hookDepth = 0;
    std::mt19937 _random;
    RandomIndexSource _randomIndexSource;

    ChangedEvent _inventoryChanged;
    CountEvent _itemAdded;
    CountEvent _itemRemoved;
    CountEvent _tempItemAdded;
    IdEvent _tempItemRemoved;
    Engine::Subscription _storeDataUpdated;
    Engine::Subscription _storeAccountChanged;
    Engine::Subscription _configReady;
};

} // namespace Plinth::Modules::Inventory
