#pragma once
// A count per ad format in the engine JSON utility's form: an object with the arrays "keys"
// (format numbers) and "values" (the counts at the same positions). Earlier versions kept
// the impression statistics in files of this form.
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Plinth::Modules::Advertisement {

struct DictionaryOfBraskAdTypeInt {
    std::vector<BraskAdType> keys;
    std::vector<std::int32_t> values;

    /// The pairs as a map. Throws std::runtime_error when the lists differ in length, a key
    /// repeats, or a key is not a format of BraskAdType.
    std::map<BraskAdType, std::int32_t> ToMap() const;
    static DictionaryOfBraskAdTypeInt FromMap(const std::map<BraskAdType, std::int32_t>& map);

    PLINTH_JSON_FIELDS(keys, values)
};

} // namespace Plinth::Modules::Advertisement
