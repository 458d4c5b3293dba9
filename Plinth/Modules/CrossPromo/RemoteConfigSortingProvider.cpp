/*
 * Reads a remote JSON object of app ids and flags and uses it to decide which promoted apps appear
 * and in what order. The constructor takes the value once and keeps the parsed pairs; each sort
 * then matches them against the local entries before the inherited sorting runs on the result. A
 * value that fails to parse ends as an empty list, which the sorting treats as no remote order.
 */
#include "Plinth/Modules/CrossPromo/RemoteConfigSortingProvider.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/CrossPromoException.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Plinth::Modules::CrossPromo {

RemoteConfigSortingProvider::RemoteConfigSortingProvider(const RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    if (remoteConfigSystem == nullptr) {
        return;
    }
    const std::optional<std::string> text = remoteConfigSystem->GetValueString(RemoteConfigKey);
    if (!text || text->empty()) {
        return;
    }
    // Only CrossPromoException is caught here, so the parser has to report its failures as that
    // type, as it does with the JSON library's exceptions.
    try {
        _remoteData = ParseConfigData(*text);
    } catch (const CrossPromoException& failure) {
        const CrossPromoException error("Error initializing RemoteConfigSortingProvider", failure);
        Debug::LogWarning(std::string(error.what()) + ": " + error.InnerMessage());
        _remoteData.clear();
    }
}

RemoteConfigSortingProvider::ConfigData RemoteConfigSortingProvider::ParseConfigData(const std::string& text) {
    if (text.size() > MaxValueLength) {
        throw CrossPromoException("the value is longer than " + std::to_string(MaxValueLength) + " characters");
    }
    // The object's own members sit at depth 1; anything deeper is not an id-to-flag record,
    // and is refused before it is built.
    nlohmann::ordered_json::parser_callback_t flatOnly = [](int depth, nlohmann::ordered_json::parse_event_t event,
                                                            nlohmann::ordered_json&) {
        // The root opens at depth 0 and a container held directly by it at depth 1, so {"a":{}}
        // passes here and is refused by the boolean check below, while {"a":{"b":[]}} stops at
        // depth 2.
        if (depth > 1 && (event == nlohmann::ordered_json::parse_event_t::object_start ||
                          event == nlohmann::ordered_json::parse_event_t::array_start)) {
            throw CrossPromoException("the value nests objects or arrays");
        }
        return true;
    };
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text, flatOnly);
    } catch (const nlohmann::json::exception& error) {
        throw CrossPromoException(std::string("the value is not JSON: ") + error.what());
    }
    // A JSON null counts as no remote order and raises no exception.
    if (json.is_null()) {
        return {};
    }
    if (!json.is_object()) {
        throw CrossPromoException("the value is not a JSON object");
    }
    ConfigData data;
    data.reserve(json.size());
    for (const auto& [id, shown] : json.items()) {
        if (!shown.is_boolean()) {
            throw CrossPromoException("the value of \"" + id + "\" is not true or false");
        }
        data.emplace_back(id, shown.get<bool>());
    }
    return data;
}

std::vector<GameEntry> RemoteConfigSortingProvider::Sort(std::vector<GameEntry> entries) const {
    return InstalledAppsSortingProvider::Sort(PrepareGameEntries(std::move(entries)));
}

std::vector<GameEntry> RemoteConfigSortingProvider::PrepareGameEntries(std::vector<GameEntry> entries) const {
    std::vector<GameEntry> local;
    local.reserve(entries.size());
    for (GameEntry& entry : entries) {
        if (entry.Id.empty()) {
            Debug::LogWarning("Null game entry Id was found in local database");
            continue;
        }
        local.push_back(std::move(entry));
    }
    // An object without members lands here too, just like a missing or refused value. If every
    // flag is false, this list is not empty but the result is.
    if (_remoteData.empty()) {
        Debug::LogWarning("Remote config sorting providers aren't set, use local values");
        return local;
    }

    std::vector<std::string> remoteIds;
    for (const auto& [id, shown] : _remoteData) {
        if (id.empty()) {
            Debug::LogWarning("Null game entry was found in remote config");
            continue;
        }
        if (shown) {
            remoteIds.push_back(id);
        }
    }

    // The remote list sets the order: local A, B, C with {"C":true,"A":true,"B":false} gives C, A.
    // Where local entries share an id, the first one is taken.
    std::vector<GameEntry> result;
    for (const std::string& id : remoteIds) {
        const auto found = std::find_if(local.begin(), local.end(), [&](const GameEntry& e) { return e.Id == id; });
        if (found == local.end()) {
            Debug::LogWarningFormat(RemoteValueIsNotPresentedInLocalWarningFormat, id);
            continue;
        }
        // Copied, not moved, because the loop below still reads the ids in local.
        result.push_back(*found);
    }
    const std::set<std::string> listed(remoteIds.begin(), remoteIds.end());
    for (const GameEntry& entry : local) {
        if (!listed.contains(entry.Id)) {
            Debug::LogWarningFormat(LocalValueIsNotPresentedInRemoteWarningFormat, entry.Id);
        }
    }
    return result;
}

} // namespace Plinth::Modules::CrossPromo
