#pragma once
// The framework module that starts the Firebase client and stands between the system and
// Remote Config and Installations: dependency check, log level, the device's user
// properties and crash-report keys, the installation token, and the remote-configuration
// calls RemoteConfigSystem is built on. It keeps its own status: Initializing after
// Initialize, then Ready (dependencies Available) or Error. Main thread, except where a
// call says otherwise.
#include "Plinth/Module.h"
#include "Plinth/Modules/Firebase/IFirebaseAPI.h"
#include "platform/engine/Event.h"

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::Firebase {

class FirebaseModule : public Module<FirebaseModule> {
public:
    static constexpr const char* CachingEnabledPrefsKey = "CachingEnabled";
    static constexpr const char* TestDeviceUserProperty = "debug_device";
    static constexpr const char* AppLanguageCustomKey = "app_language";
    static constexpr const char* AppLanguageUserProperty = "app_language";
    static constexpr const char* DeviceLanguageCustomKey = "device_language";
    static constexpr const char* FixDependenciesErrorStringFormat =
        "[Firebase] Could not resolve all Firebase dependencies: {0}";
    static constexpr const char* EmptyTokenId = "EmptyToken";
    static constexpr ::Firebase::LogLevel ProductionLogLevel = ::Firebase::LogLevel::Assert;
    static constexpr ::Firebase::LogLevel DevelopmentLogLevel = ::Firebase::LogLevel::Debug;
    /// Fetch cache expiration in normal use.
    static constexpr std::chrono::milliseconds ProductionBuildConfigCache = std::chrono::hours(8);
    /// Fetch cache expiration in the editor and on debug devices without caching.
    static constexpr std::chrono::milliseconds DevelopmentBuildConfigCache{0};

    FirebaseModule();
    ~FirebaseModule() override;

    bool UseInternalStatus() const override { return true; }

    /// Keeps the SDK access, sets Initializing and starts the asynchronous set-up without
    /// waiting. Only the first call acts. A null access ends in Error.
    void Initialize(std::shared_ptr<IFirebaseAPI> firebaseAPI);

    /// Registers the remote-configuration defaults (key to JSON text). Nullopt fails the
    /// task with "Defaults can't be NULL", as does a call before Initialize.
    ::Firebase::Task<void> SetDefaultValuesForRemoteConfig(
        const std::optional<std::map<std::string, std::string>>& defaults);

    /// Fetches with GetConfigCache() and activates on success: true when the fetch
    /// delivered, false (logged) when it failed or was throttled. Faults when the SDK's
    /// fetch task faults. Ends on the SDK's thread.
    ::Firebase::Task<bool> FetchRemoteConfigAsync();

    /// Zero in the editor, or on a debug device without the "CachingEnabled" key; else 8 h.
    std::chrono::milliseconds GetConfigCache() const;
    /// Whether the data cache holds "CachingEnabled" (its presence only).
    static bool IsCachingEnabled();

    std::vector<std::string> GetRemoteConfigKeys() const;
    ::Firebase::RemoteConfig::LastFetchStatus GetRemoteConfigLastFetchStatus() const;
    /// The key's text: nullopt for an empty key, a key not in GetRemoteConfigKeys() (exact
    /// match) or an empty value. Never throws for a missing key.
    std::optional<std::string> GetRemoteConfigValue(const std::string& key) const;

    /// Nullopt until the token fetch has ended; then the token or "EmptyToken".
    std::optional<std::string> GetFirebaseTokenID() const { return _firebaseTokenID; }
    /// Raised once, on the main thread, right after the token has been set.
    Engine::Event<> OnTokenIdReady;

    /// Writes the current language's code ("unknown" without one) as the crash-report key
    /// and the analytics user property "app_language".
    static void UpdateLanguageProperty();

    /// The SDK access given to Initialize (null before).
    IFirebaseAPI* GetFirebaseAPI() const { return _firebaseAPI.get(); }

private:
    struct Shared;

    void OnDependenciesChecked(::Firebase::DependencyStatus status);
    void OnInitializationFailed(const std::string& message);
    void StartTokenFetch();
    void SetFirebaseTokenID(const std::string& token);

    std::shared_ptr<IFirebaseAPI> _firebaseAPI;
    ::Firebase::FirebaseApp* _firebaseApp = nullptr; ///< set after a successful dependency check
    std::optional<std::string> _firebaseTokenID;
    Engine::Subscription _languageSubscription;
    /// Outlives the component for continuations that end on the SDK's threads.
    std::shared_ptr<Shared> _shared;
};

} // namespace Plinth::Modules::Firebase
