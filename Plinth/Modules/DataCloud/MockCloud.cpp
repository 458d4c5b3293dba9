/*
 * Answers lookups from a sorted in-memory map, so GetAllIds() lists the keys in ascending order,
 * not in the order they were set.
 */
#include "Plinth/Modules/DataCloud/MockCloud.h"

namespace Plinth::Modules::DataCloud {

std::optional<std::string> MockCloud::GetData(const std::string& key) {
    // Uses find, not operator[], so that asking for an unknown key adds no entry.
    const auto found = _data.find(key);
    if (found == _data.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::string> MockCloud::GetAllIds() const {
    std::vector<std::string> ids;
    ids.reserve(_data.size());
    for (const auto& [key, value] : _data) {
        ids.push_back(key);
    }
    return ids;
}

} // namespace Plinth::Modules::DataCloud
