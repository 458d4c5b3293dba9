#pragma once
// The one answer to "is this device a debug device?", asked by the logger, the Firebase
// module (fetch cache), AppsFlyer, the debug menu, the console and the AI log recorder,
// each at its own moment. The rules, first that applies decides:
//   1. the preference "DEBUG_DISABLED" holds 1        -> false
//   2. the QA test app is installed                    -> true
//   3. the build option DebugMenuEnabled is set        -> true
//   4. a development build                             -> true
//   5. the Firebase installation token is listed in the remote "DebugMenuConfig" record
// Any failure on the way is reported to the crash-report service and answers false.
// The decision is made afresh on every call. Main thread.
#include "Plinth/Serialization/JsonRecord.h"
#include "Plinth/Singleton.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::DebugMenuConfig {

class DebugMenuRemoteConfig : public Singleton<DebugMenuRemoteConfig> {
public:
    static constexpr const char* DebugMenuConfigKey = "DebugMenuConfig";
    /// Integer preference: 1 switches the debug tools off on this device.
    static constexpr const char* DebugDisabledPrefsKey = "DEBUG_DISABLED";

    /// The remote record under "DebugMenuConfig".
    struct Data {
        /// Installation tokens of the debug devices; absent when the record has no list.
        std::optional<std::vector<std::string>> EnabledDebugDeviceTokenIDs;
        PLINTH_JSON_FIELDS(EnabledDebugDeviceTokenIDs)
    };

    /// Whether this device is a debug device (rules above). Never throws.
    bool IsLocalDebugDevice();
    /// Re-reads "DebugMenuConfig"; when a list came, reports the decision now or once the
    /// installation token is ready. A value that does not parse is logged and leaves no record.
    void UpdateConfigs();
    /// Whether the framework's QA test app (Const::TestAppId) is installed.
    static bool IsDebugAppInstalled();
    /// Whether the device's token is in the remote list (exact, case-sensitive).
    bool IsTokenPresentInRemoteConfig();
    /// The Firebase module exists and its token is not empty.
    static bool IsValidToken();
    /// The Firebase module's token, or "" without a module or before the token is ready.
    static std::string GetTokenId();
    /// Logs "DebugMenuRemoteConfig. LocalDevice Debug Status : {0}" in cyan.
    void OnFirebaseTokenIdReady();

    /// A record with its list is held.
    bool IsValidData() const;
    /// The build option DebugMenuEnabled or a development build.
    static bool IsDebugByBuildSettings();

    /// The record held now (nullopt when the remote key had no value).
    const std::optional<Data>& GetData() const { return _data; }

    /// Forgets the record and the subscriptions and runs the construction steps again
    /// against the modules of the current engine context (tests; the instance is kept for
    /// the whole run otherwise).
    void ResetForTesting();

private:
    friend class Singleton<DebugMenuRemoteConfig>;
    DebugMenuRemoteConfig();

    void SubscribeToRemoteConfig();
    bool Decide();

    std::optional<Data> _data;
    Engine::Subscription _configReadySubscription;
    Engine::Subscription _tokenReadySubscription;
};

} // namespace Plinth::Modules::DebugMenuConfig
