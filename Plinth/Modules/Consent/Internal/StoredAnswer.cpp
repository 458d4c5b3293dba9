#include "Plinth/Modules/Consent/Internal/StoredAnswer.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Serialization/IntegerText.h"

namespace Plinth::Modules::Consent::Internal {

std::optional<std::int32_t> ReadStoredAnswer(const std::string& key, bool logBadValue) {
    if (!DataCache::HasData(key)) {
        return std::nullopt;
    }
    if (const std::int32_t number = DataCache::GetInt(key); number != 0) {
        return number;
    }
    // A zero may be a stored 0 or a value of another type: the preference back-end gives
    // integers as empty text, the in-memory one as their decimal text.
    const std::string text = DataCache::Storage().GetString(key);
    if (text.empty()) {
        return 0;
    }
    if (const auto parsed = Serialization::TryParseInt32(text)) {
        return *parsed;
    }
    if (logBadValue) {
        Debug::LogWarningFormat("[Consent] \"{0}\" holds text that is not a number; read as not answered", key);
    }
    return std::nullopt;
}

} // namespace Plinth::Modules::Consent::Internal
