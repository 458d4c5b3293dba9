/*
 * Parses JSON text and copies the text members of an object into a dictionary. Problems are logged
 * and do not throw, so one bad member does not cost the others.
 */
#include "Plinth/Modules/Localization/Internal/DictionaryJson.h"

#include "Plinth/Modules/Localization/Internal/LocalizationLog.h"
#include "platform/engine/JsonDepth.h"

#include <string>

namespace RevizIvuvo::Localization::Internal {

std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view text, std::string_view sourceDescription) {
    if (const auto scan = Engine::ScanJsonDepth(text); scan.TooDeep) {
        LogError(std::string(sourceDescription) + " is " + scan.Describe() + "; it is not used.");
        return std::nullopt;
    }
    // The last argument turns exceptions off. Bad JSON therefore returns a filled optional holding
    // a discarded value, and callers must test for that as well as for nullopt.
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

void AddJsonObject(Helpers::StringStringDictionary& data, const nlohmann::ordered_json& object,
                   std::string_view sourceName) {
    for (const auto& [key, value] : object.items()) {
        // Checked first because get<std::string>() throws on any other JSON type, null included.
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
