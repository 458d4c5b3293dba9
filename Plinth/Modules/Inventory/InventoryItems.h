#pragma once
// The inventory's plain records: held items, temporary items, item grants and hook entries.
// Item, TempItem and the lists of the inventory record are written by the engine's JSON
// utility; ItemConfig and HookConfig also come from remote configuration (the shared
// serializer), HookConfig through its own converter below.
#include "Plinth/Serialization/JsonRecord.h"
#include "Plinth/Serialization/JsonSerializer.h"

#include <cstdint>
#include <string>

namespace Plinth::Modules::Inventory {

/// A persistent item and its count. An item whose count drops to 0 stays listed.
struct Item {
    std::string ItemId;
    std::int32_t Count = 0;
    Item Clone() const { return *this; }
    bool operator==(const Item&) const = default;
    PLINTH_JSON_FIELDS(ItemId, Count)
};

/// A temporary item; ExpirationDate is the expiry in the time provider's 64-bit date form.
struct TempItem {
    std::string ItemId;
    std::int64_t ExpirationDate = 0;
    TempItem Clone() const { return *this; }
    bool operator==(const TempItem&) const = default;
    PLINTH_JSON_FIELDS(ItemId, ExpirationDate)
};

/// One grant: Seconds above 0 makes it a temporary item of that duration, and ExpandTime
/// then says whether an existing temporary item of the id is extended.
struct ItemConfig {
    std::string ItemId;
    std::int32_t Count = 1;
    std::int32_t Seconds = 0;
    bool ExpandTime = true;
    ItemConfig Clone() const { return *this; }
    bool operator==(const ItemConfig&) const = default;
    PLINTH_JSON_FIELDS(ItemId, Count, Seconds, ExpandTime)
};

/// A hook item (ItemId), the name of its hook and the hook's own JSON text (Data).
struct HookConfig {
    std::string ItemId;
    std::string Hook;
    std::string Data; ///< compact JSON; empty counts as none
    bool operator==(const HookConfig&) const = default;
};

} // namespace Plinth::Modules::Inventory

namespace Plinth::Serialization {

/// "ItemId" and "Hook" must be strings and all three members present; "Data" may be any
/// JSON value and is kept as its compact text (a string value as the text it holds).
/// Written with "Data" as a string holding the text, "{}" when there is none.
template <>
struct JsonConverter<Modules::Inventory::HookConfig> {
    static Json Write(const Modules::Inventory::HookConfig& value);
    static void Read(const Json& json, Modules::Inventory::HookConfig& value);
};

} // namespace Plinth::Serialization
