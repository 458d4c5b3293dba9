#include "Plinth/Modules/Localization/Internal/DictionaryJson.h"

#include "Plinth/Modules/Localization/Internal/LocalizationLog.h"

#include <string>

namespace RevizIvuvo::Localization::Internal {

void AddJsonObject(Helpers::StringStringDictionary& data, const nlohmann::ordered_json& object,
                   std::string_view sourceName) {
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) {
            LogWarning("Key " + key + " in '" + std::string(sourceName) + "' is not a text; it is skipped.");
            continue;
        }
        if (data.Contains(key)) {
            LogWarning("Dictionary already contains key:" + key + ". Value for this key will be overwritten.");
        }
        data.Set(key, value.get<std::string>());
    }
}

} // namespace RevizIvuvo::Localization::Internal
