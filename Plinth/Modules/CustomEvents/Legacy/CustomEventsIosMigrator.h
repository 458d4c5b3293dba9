#pragma once
// Moves the counters an earlier native iOS app kept in its user defaults into the custom
// event library: app opens, days played, minutes played, games started and ended, the
// installation date, the last day opened and the names of the custom events already sent.
// It runs once per install, marked by the data cache integer "customEvents_ios_conversion".
// Off iOS there are no old user defaults, so there is never anything to move. Main thread.
#include "Plinth/Utilities/iOSNativeMigration/ABaseIosMigrator.h"

#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::CustomEvents {
class ICustomEventLibIosMig;
}

class CustomEventsIosMigrator final : public iOSNativeMigration::ABaseIosMigrator {
public:
    static constexpr const char* NUM_OPENS_KEY = "BraskApStNOK";
    static constexpr const char* INSTALATION_DATE_KEY = "BraskApStIDk";
    static constexpr const char* NUM_DAYS_PLAYED_KEY = "BraskApStNdpK";
    static constexpr const char* LAST_DAY_OPENED_KEY = "BraskApStLDOk";
    static constexpr const char* MINUTES_PLAYED_KEY = "BraskApStmpk";
    static constexpr const char* NUM_GAMES_STARTED_KEY = "BraskApStNGSK";
    static constexpr const char* NUM_GAMES_ENDED_KEY = "BraskApStNGFK";
    static constexpr const char* DISPATCHED_CUSTOM_EVENTS = "BraskCEsDE";
    static constexpr const char* MigrationMark = "customEvents_ios_conversion";

    explicit CustomEventsIosMigrator(Plinth::Modules::CustomEvents::ICustomEventLibIosMig* customEvents);

    /// Creates the single instance bound to `customEventsInstance` on the first call.
    static void Initialize(Plinth::Modules::CustomEvents::ICustomEventLibIosMig* customEventsInstance);
    /// The instance, null before Initialize.
    static CustomEventsIosMigrator* Instance() { return _instance.get(); }
    /// Forgets the instance (tests).
    static void ResetInstance() { _instance.reset(); }

    std::string MigrationKey() const override { return MigrationMark; }
    /// Any of the eight old keys exists.
    bool HasData() const override;
    /// Moves every old key that exists into the library, saves it and sets the mark; only
    /// then, with `deleteKey`, erases the old keys. Unless `force`, nothing when there is no
    /// data or the mark is set.
    void Migrate(bool deleteKey, bool force) override;
    void ClearMigrationKey() override;
    std::string GetStateString() const override;

    void OnMigrateDoubleKey(const std::string& key, std::optional<double> value) override;
    void OnMigrateIntKey(const std::string& key, std::optional<int> value) override;
    void OnMigrateStringKey(const std::string& key, const std::string& value) override;

private:
    static inline std::unique_ptr<CustomEventsIosMigrator> _instance;
    Plinth::Modules::CustomEvents::ICustomEventLibIosMig* _customEvents = nullptr; ///< not owned, may be null
};
