#pragma once
// The remote record "SharingConfig": the texts of a share and the orders in which the
// messengers are tried. Member names are the field names.
#include "Plinth/Serialization/JsonRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::Sharing {

/// The chooser's priority list for the system languages whose name contains the pattern.
struct SharingCountryConfig {
    /// A part of the system language's name ("Port"), or "Default"; null takes part only as
    /// a default entry, while an empty pattern matches every language.
    std::optional<std::string> SystemLangPattern;
    std::vector<std::string> SharingAppPriority;
    PLINTH_JSON_FIELDS(SystemLangPattern, SharingAppPriority)
};

struct SharingConfig {
    std::string AppLink;           ///< appended to every message; empty: none
    std::string SharingPopupTitle; ///< the chooser's title, a localization key
    std::string SharingSubject;    ///< a localization key
    std::vector<std::string> SharingMessages; ///< localization keys, each its own fall-back
    std::vector<SharingCountryConfig> CountryConfigs;
    std::vector<std::string> SharingAppPriorityUS{"facebook", "whatsapp"};
    std::vector<std::string> SharingAppPriority{"whatsapp", "facebook"};
    PLINTH_JSON_FIELDS(AppLink, SharingPopupTitle, SharingSubject, SharingMessages, CountryConfigs,
                       SharingAppPriorityUS, SharingAppPriority)
};

} // namespace Plinth::Modules::Sharing
