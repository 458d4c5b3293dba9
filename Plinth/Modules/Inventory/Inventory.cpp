/*
 * Keeps the player's items in one in-memory record and writes that record to the cloud data store
 * as a whole. A grant first looks for a hook, which replaces it; otherwise the record is changed,
 * the item's event is raised, and DataChanged saves and raises InventoryChanged. Remote
 * configuration supplies the initial items, hooks and capacities, and Update drops expired
 * temporary items. When the store reports new data or a login, its copy is merged in by the higher
 * value and the result is saved again. Initialize must succeed before items can be granted or
 * removed.
 */
#include "Plinth/Modules/Inventory/Inventory.h"

#include "Plinth/DataCacheLite.h"
#include "Plinth/Debug.h"
#include "Plinth/Exceptions.h"
#include "Plinth/Modules/DataCloud/AccountStatus.h"
#include "Plinth/Modules/DataCloud/IDataCloud.h"
#include "Plinth/Modules/Inventory/ArgumentException.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "Plinth/Time/ITimeProvider.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <stdexcept>

namespace Plinth::Modules::Inventory {

namespace {

// Stands for "no limit" and is also the largest count an item can hold, so GrantItem needs no
// separate path for items without a capacity.
constexpr std::int32_t NoCapacity = std::numeric_limits<std::int32_t>::max();

void RequireItemId(const std::string& itemId) {
    if (itemId.empty()) {
        throw ArgumentException("Item id cannot be null", "itemId");
    }
}

void RequireNotNegative(std::int32_t count) {
    if (count < 0) {
        throw ArgumentException("Argument cannot be negative", "count");
    }
}

std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The pointer goes into the vector itself, so it must not be used after an insertion or removal.
// Temporary items may share an id; only the first of them is found.
template <class T>
T* FindFirst(std::vector<T>& items, const std::string& itemId) {
    auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.ItemId == itemId; });
    return found != items.end() ? &*found : nullptr;
}

} // namespace

Inventory::Inventory() : _random(std::random_device{}()) {
    // `count` must be at least 1, because count - 1 would wrap around at 0. For 3 the result is 0,
    // 1 or 2.
    _randomIndexSource = [this](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
    };
}

Inventory::~Inventory() = default;

void Inventory::SetRandomIndexSource(RandomIndexSource source) { _randomIndexSource = std::move(source); }

// Lifecycle ------------------------------------------------------------------------------------

void Inventory::Initialize(DataCloud::IDataCloud* dataCloud, std::shared_ptr<Time::ITimeProvider> timeProvider,
                           RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    // Later calls are ignored, even with other arguments. After a call that threw, the flag is
    // still unset and Initialize can be tried again.
    if (_initialized) {
        return;
    }
    if (dataCloud == nullptr || !timeProvider || remoteConfigSystem == nullptr) {
        throw std::invalid_argument("Inventory: Initialize needs the cloud data store, a time provider and remote "
                                    "configuration");
    }
    // A store that is an engine object is resolved on every use, so a destroyed one reads
    // as absent instead of dangling.
    if (auto* object = dynamic_cast<Engine::Object*>(dataCloud)) {
        _dataCloud = [handle = Engine::Handle<Engine::Object>(object), dataCloud]() -> DataCloud::IDataCloud* {
            return handle.IsValid() ? dataCloud : nullptr;
        };
    } else {
        _dataCloud = [dataCloud] { return dataCloud; };
    }
    _timeProvider = std::move(timeProvider);
    _remoteConfigSystem = remoteConfigSystem;

    // Read before anything is subscribed: an unreadable record fails here and the module
    // stays unusable rather than overwriting it with an empty one.
    _data = LoadData().value_or(Data{});
    _hooks.clear();
    _capacities.clear();

    _storeDataUpdated = dataCloud->DataUpdated().Subscribe([this](const std::vector<std::string>& ids) { OnDataUpdated(ids); });
    _storeAccountChanged =
        dataCloud->AccountStatusChanged().Subscribe([this](DataCloud::AccountStatus status) { OnAccountStatusChanged(status); });
    _configReady = remoteConfigSystem->OnConfigReady().Subscribe([this] { OnConfigReady(); });
    // Set before the configuration is applied, because that raises InventoryChanged, and a
    // listener that answers with AddItem would otherwise get ModuleNotInitializedException.
    _initialized = true;
    // The start-up waits for the first fetch before it starts the inventory, so that fetch's
    // ready event has usually gone by: what is active now applies at once.
    if (remoteConfigSystem->IsInitialFetchDone()) {
        OnConfigReady();
    }
}

void Inventory::RequireInitialized() const {
    if (!_initialized) {
        throw ModuleNotInitializedException(*this);
    }
}

// Resolves the store anew for each use and throws when it is gone, so callers need no null check
// but must expect the exception.
DataCloud::IDataCloud& Inventory::Store() const {
    DataCloud::IDataCloud* store = _dataCloud ? _dataCloud() : nullptr;
    if (store == nullptr) {
        throw std::runtime_error("Inventory: the cloud data store is gone");
    }
    return *store;
}

void Inventory::Update() {
    if (!_initialized) {
        return;
    }
    // Only indexes are collected here, because erasing inside the loop would shift the entries
    // still to be checked. An item that ends exactly now counts as expired.
    std::vector<std::size_t> expired;
    for (std::size_t i = 0; i < _data.TempItems.size(); ++i) {
        try {
            if (GetTemporaryItemExpiresIn(_data.TempItems[i]) <= Time::TimeSpan::zero()) {
                expired.push_back(i);
            }
        } catch (const std::exception& error) {
            // An expiry no date can hold (a damaged record) would fail here every frame.
            Debug::LogErrorFormat("Inventory: the temporary item {0} has an unreadable expiry ({1}); it is removed",
                                  _data.TempItems[i].ItemId, error.what());
            expired.push_back(i);
        }
    }
    if (expired.empty()) {
        return;
    }
    // From the back, so the remaining indexes stay right: with 1 and 3 expired, erasing 3 leaves 1
    // in its place, while erasing 1 first would move entry 3 to position 2.
    for (auto index = expired.rbegin(); index != expired.rend(); ++index) {
        _data.TempItems.erase(_data.TempItems.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    // One save covers all the removals. If it fails, the entries are already gone from memory, so
    // the same removal is not repeated each frame; the next successful save stores it.
    try {
        DataChanged();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

// Storage ----------------------------------------------------------------------------------------

std::optional<Inventory::Data> Inventory::LoadData() const {
    // No stored text means no record yet and gives nullopt, while text that cannot be read throws.
    // Initialize depends on this difference: it starts empty only in the first case.
    const std::optional<std::string> text = Store().LoadString(DataKey);
    if (!text) {
        return std::nullopt;
    }
    return DataCacheLite::Deserialize<Data>(*text);
}

void Inventory::WriteAndSync() {
    DataCloud::IDataCloud& store = Store();
    store.SaveString(DataKey, DataCacheLite::Serialize(_data));
    store.Sync();
}

void Inventory::DataChanged() {
    // Callers change the record before coming here. When the write throws, InventoryChanged is not
    // raised and the change is not rolled back, so memory stays ahead of the store until a later
    // save succeeds.
    WriteAndSync();
    _inventoryChanged.Raise();
}

void Inventory::Data::MergeItemsForHigherValue(const Data& otherData) {
    const Data other = otherData; // may be this record
    for (const Item& item : other.Items) {
        if (Item* local = FindFirst(Items, item.ItemId)) {
            // The larger count wins and counts are never summed: 5 here and 3 there stay 5.
            // Merging the same copy again therefore changes nothing, which the repeated merges
            // after a synchronization rely on.
            local->Count = std::max(local->Count, item.Count);
        } else {
            Items.push_back(item);
        }
    }
    for (const TempItem& item : other.TempItems) {
        // The search covers entries added by this loop too, so two incoming entries with one id
        // that is not held here become a single entry with the later expiry.
        if (TempItem* local = FindFirst(TempItems, item.ItemId)) {
            local->ExpirationDate = std::max(local->ExpirationDate, item.ExpirationDate);
        } else {
            TempItems.push_back(item);
        }
    }
}

// Items ------------------------------------------------------------------------------------------

void Inventory::AddItemConfig(const ItemConfig& itemConfig) {
    if (itemConfig.Seconds <= 0) {
        AddItem(itemConfig.ItemId, itemConfig.Count);
    } else {
        AddTemporaryItem(itemConfig.ItemId, itemConfig.Seconds, itemConfig.ExpandTime);
    }
}

void Inventory::AddItem(const std::string& itemId, std::int32_t count) {
    RequireInitialized();
    RequireItemId(itemId);
    GrantItem(itemId, count, true);
}

// True means the grant has been dealt with and must not be added as an item, which includes the
// grant dropped for depth.
bool Inventory::RunHook(const std::string& itemId) {
    const auto found = _hooks.find(itemId);
    if (found == _hooks.end()) {
        return false;
    }
    // Held here: the handler stays alive for its whole run.
    const std::shared_ptr<IInventoryHookHandler> handler = found->second;
    if (_hookDepth >= MaxHookDepth) {
        Debug::LogErrorFormat("Inventory: the hook of {0} runs inside {1} other hooks (a hook that grants itself?); "
                              "this grant is dropped",
                              itemId, _hookDepth);
        return true;
    }
    ++_hookDepth;
    // Lowers the depth on every way out, also when Apply throws; otherwise failed hooks would use
    // up the limit for good. The guard lives until the return, so a hook item granted by an
    // InventoryChanged listener during the save below also counts as nested.
    struct DepthGuard {
        int& Depth;
        ~DepthGuard() { --Depth; }
    } guard{_hookDepth};
    handler->Apply(*this);
    // Saves whatever the hook did, even if it changed nothing, and whatever `save` the granting
    // method was given.
    DataChanged();
    return true;
}

void Inventory::GrantItem(const std::string& itemId, std::int32_t count, bool save) {
    // Comes before the count is looked at, so for a hook item a count of 0 still runs the hook,
    // and neither the count nor the capacity plays a part.
    if (RunHook(itemId)) {
        return;
    }
    RequireNotNegative(count);
    if (count == 0) {
        return;
    }
    // In 64 bits: a held count near the limit plus a large grant must not wrap.
    const std::int64_t held = GetItemsCount(itemId);
    const std::int64_t capacity = GetItemsCapacity(itemId);
    std::int32_t added = count;
    std::int64_t result = held + count;
    // Held 8 with a capacity of 10 and a grant of 5: the sum 13 is cut to 10 and `added` becomes
    // 2, which is what listeners are told. With 10 already held, ItemAdded is raised with 0.
    if (result >= capacity) {
        added = ClampToInt32(capacity - held);
        result = capacity;
    }
    Item* item = FindFirst(_data.Items, itemId);
    if (item == nullptr) {
        _data.Items.push_back(Item{itemId, 0});
        item = &_data.Items.back();
    }
    // Written before the event, so that listeners see the new count, and because a listener that
    // grants another item may grow the vector and leave `item` dangling.
    item->Count = ClampToInt32(result);
    _itemAdded.Raise(itemId, added);
    if (save) {
        DataChanged();
    }
}

bool Inventory::RemoveItem(const std::string& itemId, std::int32_t count) {
    RequireInitialized();
    RequireItemId(itemId);
    RequireNotNegative(count);
    // Removing nothing succeeds, even for an item that is not held.
    if (count == 0) {
        return true;
    }
    Item* item = FindFirst(_data.Items, itemId);
    if (item == nullptr || item->Count < count) {
        return false;
    }
    // Cannot go below 0, since less than `count` was refused above. An entry that reaches 0 stays
    // in the list.
    item->Count -= count;
    _itemRemoved.Raise(itemId, count);
    DataChanged();
    return true;
}

std::int32_t Inventory::GetItemsCount(const std::string& itemId) const {
    RequireItemId(itemId);
    const auto found = std::find_if(_data.Items.begin(), _data.Items.end(),
                                    [&](const Item& item) { return item.ItemId == itemId; });
    return found != _data.Items.end() ? found->Count : 0;
}

std::int32_t Inventory::GetItemsCapacity(const std::string& itemId) const {
    const auto found = _capacities.find(itemId);
    // A configured capacity of 0 or less reads as no limit, so it cannot be used to block an item.
    return found != _capacities.end() && found->second > 0 ? found->second : NoCapacity;
}

// Temporary items ----------------------------------------------------------------------------------

void Inventory::AddTemporaryItem(const std::string& itemId, std::int32_t seconds, bool expandExisting) {
    RequireInitialized();
    RequireItemId(itemId);
    GrantTemporaryItem(itemId, seconds, expandExisting, true);
}

void Inventory::GrantTemporaryItem(const std::string& itemId, std::int32_t seconds, bool expandExisting, bool save) {
    if (RunHook(itemId)) {
        return;
    }
    const Time::TimeSpan duration = std::chrono::seconds(seconds);
    if (expandExisting) {
        // Only the first entry with the id is extended. One that ran out at 12:00 and is extended
        // by 3600 seconds at 12:30 ends at 13:00.
        if (TempItem* existing = FindFirst(_data.TempItems, itemId)) {
            // From the stored expiry, also when it lies in the past. Computed before the
            // change, so a date out of range leaves the record as it was.
            const std::int64_t expiry = _timeProvider->ToLong(_timeProvider->FromLong(existing->ExpirationDate) + duration);
            existing->ExpirationDate = expiry;
            _tempItemAdded.Raise(itemId, seconds);
            DataChanged(); // an extension saves at once, also among the initial grants
            return;
        }
    }
    // Without `expandExisting`, or when none is held, a new entry is added, so one id can be held
    // several times with different expiries. The date is worked out before the insertion, so a
    // failure there leaves the list unchanged.
    const std::int64_t expiry = _timeProvider->ToLong(_timeProvider->Now() + duration);
    _data.TempItems.push_back(TempItem{itemId, expiry});
    _tempItemAdded.Raise(itemId, seconds);
    if (save) {
        DataChanged();
    }
}

bool Inventory::RemoveTemporaryItem(const TempItem& item) {
    RequireInitialized();
    const TempItem target = item; // may be an entry of the list it is removed from
    const auto found = std::find(_data.TempItems.begin(), _data.TempItems.end(), target);
    // An entry that has expired but is still listed answers false and is left for Update.
    if (found == _data.TempItems.end() || GetTemporaryItemExpiresIn(*found) <= Time::TimeSpan::zero()) {
        return false;
    }
    // After this neither `found` nor an `item` from the list can be relied on, so the event takes
    // its id from the copy.
    _data.TempItems.erase(found);
    _tempItemRemoved.Raise(target.ItemId);
    DataChanged();
    return true;
}

Time::DateTime Inventory::GetTemporaryItemExpires(const TempItem& item) const {
    RequireInitialized();
    return _timeProvider->FromLong(item.ExpirationDate);
}

Time::TimeSpan Inventory::GetTemporaryItemExpiresIn(const TempItem& item) const {
    return GetTemporaryItemExpires(item) - _timeProvider->Now();
}

// Hooks --------------------------------------------------------------------------------------------

bool Inventory::IsHook(const std::string& itemId) const {
    RequireItemId(itemId);
    return _hooks.contains(itemId);
}

IInventoryHookHandler* Inventory::GetHookHandler(const std::string& itemId) const {
    RequireItemId(itemId);
    const auto found = _hooks.find(itemId);
    return found != _hooks.end() ? found->second.get() : nullptr;
}

// Configuration ------------------------------------------------------------------------------------

void Inventory::OnConfigReady() {
    // A broken remote value must not reach the raiser: it is logged and what was applied
    // before stays.
    try {
        // An unreadable value is already logged inside; what ends in this catch is, for example, a
        // hook that rejects its configuration or a failed save.
        ApplyConfig();
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Inventory: {0} could not be applied: {1}", RemoteConfigKey, error.what());
    }
}

void Inventory::ApplyConfig() {
    std::optional<Config> config;
    try {
        config = _remoteConfigSystem->GetValue<Config>(RemoteConfigKey);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Inventory: {0} is unreadable ({1}); hooks and capacities stay as they were",
                              RemoteConfigKey, error.what());
        return;
    }
    if (!config) {
        return;
    }

    // Done once per record, and before the new hooks and capacities are installed: when the first
    // configuration arrives there are none yet, so initial items are added as plain items without
    // a limit. Moving this below them would run hooks for such ids.
    if (!_data.InitialItemsAdded) {
        GrantInitialItems(config->InitialItems);
        // Only now: a grant that failed half-way must not mark the rest as given.
        _data.InitialItemsAdded = true;
    }

    // Built apart and put in place only when complete, so if SetHookConfig throws for one entry,
    // the previous hooks all stay in use.
    std::map<std::string, std::shared_ptr<IInventoryHookHandler>> hooks;
    for (const HookConfig& entry : config->Hooks) {
        if (entry.ItemId.empty()) {
            Debug::LogWarningFormat("Inventory: a hook entry without an item id is refused (hook {0})", entry.Hook);
            continue;
        }
        // The handler reaches the random source through this object at each call, so a source set
        // later by SetRandomIndexSource also serves handlers made before.
        std::shared_ptr<IInventoryHookHandler> handler =
            InventoryHookHandlers::Create(entry.Hook, [this](std::size_t count) { return _randomIndexSource(count); });
        if (!handler) {
            Debug::LogWarning("No hook handler for " + entry.Hook);
            continue;
        }
        if (hooks.contains(entry.ItemId)) {
            Debug::LogWarningFormat("Inventory: a second hook for {0} is skipped; the first one stays", entry.ItemId);
            continue;
        }
        handler->SetHookConfig(entry);
        hooks.emplace(entry.ItemId, std::move(handler));
    }
    // This releases the previous handlers. One that is running at this moment survives, because
    // RunHook holds its own reference.
    _hooks = std::move(hooks);

    std::map<std::string, std::int32_t> capacities;
    for (const ItemCapacityConfig& entry : config->Capacities) {
        if (entry.ItemId.empty()) {
            Debug::LogWarning("Inventory: a capacity entry without an item id is refused");
            continue;
        }
        // emplace leaves an existing key alone, so 50 followed by 80 for the same id keeps 50.
        if (!capacities.emplace(entry.ItemId, entry.Capacity).second) {
            Debug::LogWarningFormat("Inventory: a second capacity for {0} is skipped; the first one stays", entry.ItemId);
        }
    }
    // Held counts are not touched here; a new capacity takes effect when GrantItem next runs for
    // the item.
    _capacities = std::move(capacities);

    // Runs for each configuration that is applied, so InventoryChanged is raised even when the
    // record is the same as before.
    DataChanged();
}

void Inventory::GrantInitialItems(const std::vector<ItemConfig>& items) {
    for (const ItemConfig& entry : items) {
        if (entry.ItemId.empty()) {
            Debug::LogWarning("Inventory: an initial item without an id is refused");
            continue;
        }
        // Caught per entry, so one bad entry, such as a negative count, does not cost the player
        // the others.
        try {
            if (entry.Seconds <= 0) {
                GrantItem(entry.ItemId, entry.Count, false);
            } else {
                // Expansion is on, so two initial entries of 3600 seconds for one id give a single
                // entry that lasts 7200 seconds.
                GrantTemporaryItem(entry.ItemId, entry.Seconds, true, false);
            }
        } catch (const std::exception& error) {
            Debug::LogErrorFormat("Inventory: the initial item {0} is skipped: {1}", entry.ItemId, error.what());
        }
    }
}

// Reactions to the cloud data store -------------------------------------------------------------------

void Inventory::MergeWithStored() {
    std::optional<Data> stored;
    try {
        stored = LoadData();
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Inventory: the stored copy of {0} is unreadable ({1}); the record in memory stays",
                              DataKey, error.what());
    }
    if (stored) {
        _data.MergeItemsForHigherValue(*stored);
    }
    // Saves also when nothing was merged, so a missing or unreadable stored copy is replaced by
    // the record in memory.
    DataChanged();
}

void Inventory::OnDataUpdated(const std::vector<std::string>& ids) {
    // Runs inside the store's synchronization, which this save re-enters.
    const std::size_t occurrences = static_cast<std::size_t>(std::count(ids.begin(), ids.end(), DataKey));
    for (std::size_t i = 0; i < occurrences; ++i) {
        try {
            MergeWithStored();
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
}

void Inventory::OnAccountStatusChanged(DataCloud::AccountStatus status) {
    using DataCloud::AccountStatus;
    try {
        switch (status) {
        case AccountStatus::LoggedIn:
        case AccountStatus::LoggedInAnotherAccount:
            // The store may now hold another copy of the record, so it is merged before anything
            // is written; writing first would lose the higher values in it.
            MergeWithStored();
            break;
        case AccountStatus::LoggedOut:
        case AccountStatus::LoggedOutFromCurrentAccount:
            // The record itself has not changed, so it is written without raising
            // InventoryChanged.
            WriteAndSync();
            break;
        case AccountStatus::Unknown:
            break;
        }
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

// Developer tools ---------------------------------------------------------------------------------------

void Inventory::ClearInventory() {
    RequireInitialized();
    // A copy, because listeners called by RemoveItem may change the list during the loop. Going
    // through RemoveItem lets them hear of each item; the check on the id keeps an entry without
    // one from raising ArgumentException and ending the loop.
    const std::vector<Item> items = _data.Items;
    for (const Item& item : items) {
        if (item.Count > 0 && !item.ItemId.empty()) {
            RemoveItem(item.ItemId, item.Count);
        }
    }
    const std::vector<TempItem> tempItems = _data.TempItems;
    for (const TempItem& item : tempItems) {
        RemoveTemporaryItem(item); // false for an expired one
    }
    // Clears what the loops leave behind, such as entries with a count of 0 and expired temporary
    // items. InitialItemsAdded also returns to its value in a new record, so the next
    // configuration treats the initial items as it would for a new player.
    _data = Data{};
    DataChanged();
}

} // namespace Plinth::Modules::Inventory
