#pragma once
// Which providers the facade creates and which of them forward, and the pipeline's fixed
// settings.
#include <chrono>
#include <string>

namespace Plinth::Modules::AnalyticsSystem {

class AnalyticsConfig {
public:
    bool InitializeFacebookProvider = true;
    bool UseFacebookProvider = true; ///< checked on every event
    bool InitializeFirebaseProvider = true;
    bool UseFirebaseProvider = true; ///< checked on every event and user property
};

class Config {
public:
    /// The catalogue and the trackers send their flattened duplicate events while true.
    static constexpr bool SendDuplicatedSingleEvents = true;
    static constexpr const char* DataPrefsName = "analytics_data";
    static constexpr const char* DataFileName = "analytics-data.json";
    static constexpr std::chrono::seconds MinimumSessionDuration{10};
    static constexpr std::chrono::minutes SessionTimeoutDuration{30};
    /// How often the manager looks at a provider that is still initializing.
    static constexpr std::chrono::milliseconds ProviderPollInterval{100};
    /// How long the manager waits for one provider (monotonic clock). A provider that has
    /// not answered by then is reported as not initialized, so the others, and every report
    /// the game makes while analytics is ready, do not wait for it for the whole run.
    static constexpr std::chrono::seconds ProviderWaitTimeout{15};

    /// The device's unique identifier as the engine reports it.
    static std::string DefaultUserId();
    /// The data folder joined with DataFileName (empty without a data folder).
    static std::string DataSavingPath();
    /// Whether this device is a debug device: identifiers are written to the log only then.
    static bool IsDebugDevice();
};

} // namespace Plinth::Modules::AnalyticsSystem
