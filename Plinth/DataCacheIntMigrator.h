#pragma once
// One-off conversion of three preferences that earlier versions stored as text ("1") into
// integer preferences, which their readers (consent, the Android notifications platform)
// read with GetInt. Runs once per installation: the flag key stays set afterwards.
// The app calls MigrateData() at load, before the first scene, so it runs before consent
// and notifications read their keys. Main thread.
#include <array>
#include <string_view>

namespace Plinth {

class DataCacheIntMigrator {
public:
    /// The flag key; set (as integer 1) once the migration has run.
    static constexpr const char* DataCacheIntMigration = "DataCacheIntLongMigration";
    /// The keys converted, in this order.
    static constexpr std::array<std::string_view, 3> MigratedKeys = {
        "consent3_terms", "targeted_ads", "notifications_endround_events"};

    /// Converts every key whose text value is a 32-bit number; missing keys, keys that are
    /// already integers and texts that are not numbers stay as they are.
    static void MigrateData();
};

} // namespace Plinth
