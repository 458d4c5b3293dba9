#pragma once
// A targeted-ads answer of the previous consent design, kept as a JSON record with one
// field (the "ccpa" and the "DefaultConsentProvider" keys). Read once and deleted; a
// record that cannot be read is logged and left in place. Main thread.
#include "Plinth/Serialization/JsonSerializer.h"

#include <string>
#include <utility>

namespace Plinth::Modules::Consent::Internal {

struct V2ConsentRecord {
    bool ConsentGiven = false;
    PLINTH_JSON_FIELDS(ConsentGiven)
};

class V2RecordMigrator {
public:
    static constexpr const char* CcpaKey = "ccpa";
    static constexpr const char* DefaultKey = "DefaultConsentProvider";

    explicit V2RecordMigrator(std::string key) : _key(std::move(key)) {}

    /// True when the key was there and its record read (an empty record counts as not
    /// given); `consentGiven` is the record's answer and the key is gone. False, with
    /// `consentGiven` false, when the key is missing or its record unreadable.
    bool MigrateData(bool& consentGiven) const;

private:
    std::string _key;
};

/// The migrators of the two record keys.
inline V2RecordMigrator V2CcpaMigrator() { return V2RecordMigrator(V2RecordMigrator::CcpaKey); }
inline V2RecordMigrator V2DefaultConsentMigrator() { return V2RecordMigrator(V2RecordMigrator::DefaultKey); }

} // namespace Plinth::Modules::Consent::Internal
