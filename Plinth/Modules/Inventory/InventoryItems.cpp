/*
 * Converts a hook entry to and from JSON while carrying its Data member as text. Reading checks
 * everything first and throws before the target is changed.
 */
#include "Plinth/Modules/Inventory/InventoryItems.h"

#include <stdexcept>

namespace Plinth::Serialization {

Json JsonConverter<Modules::Inventory::HookConfig>::Write(const Modules::Inventory::HookConfig& value) {
    Json json = Json::object();
    json["ItemId"] = value.ItemId;
    json["Hook"] = value.Hook;
    // Empty text does not survive a round trip: it is written as "{}" and read back as "{}".
    json["Data"] = value.Data.empty() ? std::string("{}") : value.Data;
    return json;
}

void JsonConverter<Modules::Inventory::HookConfig>::Read(const Json& json, Modules::Inventory::HookConfig& value) {
    if (!json.is_object()) {
        throw std::invalid_argument("a hook entry must be an object");
    }
    const auto itemId = json.find("ItemId");
    const auto hook = json.find("Hook");
    const auto data = json.find("Data");
    if (itemId == json.end() || hook == json.end() || data == json.end()) {
        throw std::invalid_argument("a hook entry needs \"ItemId\", \"Hook\" and \"Data\"");
    }
    if (!itemId->is_string() || !hook->is_string()) {
        throw std::invalid_argument("\"ItemId\" and \"Hook\" of a hook entry must be strings");
    }
    value.ItemId = itemId->get<std::string>();
    value.Hook = hook->get<std::string>();
    // A string is taken unquoted, since dumping it would add quotes and hide the JSON it holds. An
    // object is dumped to text, and null becomes empty text.
    value.Data = data->is_string() ? data->get<std::string>() : data->is_null() ? std::string() : JsonSerializer::Dump(*data);
}

} // namespace Plinth::Serialization
