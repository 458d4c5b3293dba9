/*
 * Turns hook entries of the configuration into handlers that grant an item not yet held. Create
 * finds a factory by hook name, SetHookConfig parses the entry's text into _data, and Apply checks
 * the holdings afresh on every run, granting at most one item through AddItemConfig. An empty
 * _data makes Apply do nothing, so a handler without SetHookConfig is harmlessly idle.
 */
#include "Plinth/Modules/Inventory/InventoryHooks.h"

#include "Plinth/DataCacheLite.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Inventory/IInventory.h"
#include "Plinth/Modules/Inventory/InventoryExtension.h"

#include <exception>
#include <string>

namespace Plinth::Modules::Inventory {

namespace {

/// The hook's data read with the lite store's reader; nothing (logged) when it is missing
/// or unreadable. Entries without an item id are dropped: granting them could only fail.
template <class D>
std::optional<D> ReadHookData(const HookConfig& config) {
    std::optional<D> data;
    try {
        // The text "null" skips the parser and leaves data empty, so it ends in the quiet return
        // below and not in the warning.
        if (config.Data != "null") {
            data = DataCacheLite::Deserialize<D>(config.Data);
        }
    } catch (const std::exception& error) {
        Debug::LogWarningFormat("Inventory: the data of the hook {0} for {1} is unreadable ({2}); the hook does nothing",
                                config.Hook, config.ItemId, error.what());
        return std::nullopt;
    }
    if (!data) {
        return std::nullopt;
    }
    // Erasing keeps the order of the remaining entries, which the first-not-exist handler relies
    // on as its priority.
    std::erase_if(data->Items, [&](const ItemConfig& item) {
        if (item.ItemId.empty()) {
            Debug::LogWarningFormat("Inventory: an item without an id in the hook {0} for {1} is refused", config.Hook,
                                    config.ItemId);
            return true;
        }
        return false;
    });
    return data;
}

// An item listed with count 0, or one whose temporary entries have all expired, is not held and
// can be granted again.
bool IsHeld(const IInventory& inventory, const ItemConfig& item) {
    return InventoryExtension::HasTemporaryOrPersistentItem(inventory, item.ItemId);
}

} // namespace

void InventoryHookFirstNotExist::SetHookConfig(const HookConfig& config) { _data = ReadHookData<Data>(config); }

void InventoryHookFirstNotExist::Apply(IInventory& inventory) {
    if (!_data) {
        return;
    }
    for (const ItemConfig& item : _data->Items) {
        if (!IsHeld(inventory, item)) {
            const ItemConfig grant = item; // the grant may run other hooks
            inventory.AddItemConfig(grant);
            // One grant ends the run. With A, B and C listed and only A held, B is granted now and
            // C is left for a later run.
            return;
        }
    }
}

InventoryHookRandomNotExist::InventoryHookRandomNotExist(RandomIndexSource pickIndex) : _pickIndex(std::move(pickIndex)) {}

void InventoryHookRandomNotExist::SetHookConfig(const HookConfig& config) { _data = ReadHookData<Data>(config); }

void InventoryHookRandomNotExist::Apply(IInventory& inventory) {
    if (!_data) {
        return;
    }
    // The candidates are copies, so the entry passed to the grant does not depend on _data staying
    // unchanged.
    std::vector<ItemConfig> notHeld;
    for (const ItemConfig& item : _data->Items) {
        if (!IsHeld(inventory, item)) {
            notHeld.push_back(item);
        }
    }
    if (notHeld.empty()) {
        return;
    }
    // The remainder keeps any returned index in range: 5 with 3 candidates picks index 2. The
    // empty check above also rules out a division by zero. Without a source the first candidate is
    // taken.
    const std::size_t picked = _pickIndex ? _pickIndex(notHeld.size()) % notHeld.size() : 0;
    inventory.AddItemConfig(notHeld[picked]);
}

const std::vector<InventoryHookHandlers::Entry>& InventoryHookHandlers::GetTable() {
    // Built on the first call and then shared. The lambdas capture nothing, which is what lets
    // them convert to the plain function pointer Factory; the index source therefore comes in as
    // an argument.
    static const std::vector<Entry> table = {
        {InventoryHookFirstNotExist::Hook,
         [](const RandomIndexSource&) -> std::unique_ptr<IInventoryHookHandler> {
             return std::make_unique<InventoryHookFirstNotExist>();
         }},
        {InventoryHookRandomNotExist::Hook,
         [](const RandomIndexSource& pickIndex) -> std::unique_ptr<IInventoryHookHandler> {
             return std::make_unique<InventoryHookRandomNotExist>(pickIndex);
         }},
    };
    return table;
}

std::unique_ptr<IInventoryHookHandler> InventoryHookHandlers::Create(std::string_view hook,
                                                                     const RandomIndexSource& pickIndex) {
    for (const Entry& entry : GetTable()) {
        if (entry.Hook == hook) {
            return entry.Create(pickIndex);
        }
    }
    return nullptr;
}

} // namespace Plinth::Modules::Inventory
