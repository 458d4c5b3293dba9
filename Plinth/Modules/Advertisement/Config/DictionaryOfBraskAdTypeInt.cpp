/*
 * Converts between the two parallel lists of the stored form and a map. ToMap checks everything it
 * reads and throws at the first fault, so a caller never gets a partly filled map.
 */
#include "Plinth/Modules/Advertisement/Config/DictionaryOfBraskAdTypeInt.h"

#include <stdexcept>
#include <string>

namespace Plinth::Modules::Advertisement {

std::map<BraskAdType, std::int32_t> DictionaryOfBraskAdTypeInt::ToMap() const {
    // Checked before the loop, which reads both lists with one index: 3 keys with 2 values would
    // read past the end.
    if (keys.size() != values.size()) {
        throw std::runtime_error("There are " + std::to_string(keys.size()) + " keys and " +
                                 std::to_string(values.size()) +
                                 " values after deserialization. Make sure that both key and value types are "
                                 "serializable.");
    }
    std::map<BraskAdType, std::int32_t> map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto number = static_cast<std::int32_t>(keys[i]);
        // The range test relies on Interstitial being the lowest format number and Banner the
        // highest.
        if (number < static_cast<std::int32_t>(BraskAdType::Interstitial) ||
            number > static_cast<std::int32_t>(BraskAdType::Banner)) {
            throw std::runtime_error("Error migrating old BraskAdType to new one, for value: " + std::to_string(number));
        }
        // `emplace` does not overwrite, so a repeated key is detected here.
        if (!map.emplace(keys[i], values[i]).second) {
            throw std::runtime_error("An item with the same key has already been added. Key: " + std::to_string(number));
        }
    }
    return map;
}

DictionaryOfBraskAdTypeInt DictionaryOfBraskAdTypeInt::FromMap(const std::map<BraskAdType, std::int32_t>& map) {
    DictionaryOfBraskAdTypeInt dictionary;
    // The map yields its keys in ascending order and without repeats, so the lists match in length
    // and pass ToMap's length and repeat checks.
    for (const auto& [key, value] : map) {
        dictionary.keys.push_back(key);
        dictionary.values.push_back(value);
    }
    return dictionary;
}

} // namespace Plinth::Modules::Advertisement
