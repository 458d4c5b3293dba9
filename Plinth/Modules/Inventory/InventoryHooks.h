#pragma once
// The hook handlers and the table that names them. A hook entry of the configuration names
// its handler by the hook name; a fresh handler is made for every entry.
//
// Both handlers read their Data as {"Items": [item entries]}; an entry that lacks "Count"
// or "ExpandTime" reads as the record's defaults (1, true). Entries with an empty item id
// are dropped with a log line. Missing or unreadable data (logged) makes Apply do nothing.
#include "Plinth/Modules/Inventory/IInventoryHookHandler.h"
#include "Plinth/Modules/Inventory/InventoryItems.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Plinth::Modules::Inventory {

/// An index in [0, count), count > 0.
using RandomIndexSource = std::function<std::size_t(std::size_t count)>;

/// Grants the first listed item that the inventory does not hold.
class InventoryHookFirstNotExist final : public IInventoryHookHandler {
public:
    static constexpr std::string_view Hook = "hook_first_not_exist";
    struct Data {
        std::vector<ItemConfig> Items;
        PLINTH_JSON_FIELDS(Items)
    };

    void SetHookConfig(const HookConfig& config) override;
    void Apply(IInventory& inventory) override;
    const std::optional<Data>& GetData() const { return _data; }

private:
    std::optional<Data> _data;
};

/// Grants one of the listed items that the inventory does not hold, uniformly at random.
class InventoryHookRandomNotExist final : public IInventoryHookHandler {
public:
    static constexpr std::string_view Hook = "hook_random_not_exist";
    struct Data {
        std::vector<ItemConfig> Items;
        PLINTH_JSON_FIELDS(Items)
    };

    explicit InventoryHookRandomNotExist(RandomIndexSource pickIndex);

    void SetHookConfig(const HookConfig& config) override;
    void Apply(IInventory& inventory) override;
    const std::optional<Data>& GetData() const { return _data; }

private:
    RandomIndexSource _pickIndex;
    std::optional<Data> _data;
};

/// The hook names and their handler factories.
class InventoryHookHandlers {
public:
    using Factory = std::unique_ptr<IInventoryHookHandler> (*)(const RandomIndexSource& pickIndex);
    struct Entry {
        std::string_view Hook;
        Factory Create;
    };

    static const std::vector<Entry>& GetTable();
    /// A new handler for `hook`, or null when no handler has that name.
    static std::unique_ptr<IInventoryHookHandler> Create(std::string_view hook, const RandomIndexSource& pickIndex);
};

} // namespace Plinth::Modules::Inventory
