#pragma once
// The tracking-permission module. At start-up it decides whether the platform's tracking
// prompt is needed, shows it through the provider, and announces the outcome once per run
// (OnAttStatusChanged), becoming Ready only then: at once when no prompt is needed (always
// on Android), after the player's answer otherwise. Whether a returning player may be asked
// follows "att_config", cached under "AttCachedValue" from this or an earlier run. Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/Att/AttStatus.h"
#include "Plinth/Modules/Att/IAttProvider.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "platform/engine/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace Plinth {
class IEventManager;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}

namespace Plinth::Modules::Att {

/// The remote value and its cache.
class AttManagerDependencyHandler {
public:
    static constexpr const char* ConfigKey = "att_config";
    static constexpr const char* CachedValueKey = "AttCachedValue";

    struct Config {
        bool ShowForOldUsers = true;
        bool ShowForNewUsers = true;
        PLINTH_JSON_FIELDS(ShowForOldUsers, ShowForNewUsers)
    };
    struct Data {
        bool RemoteConfigValue = false;
        PLINTH_JSON_FIELDS(RemoteConfigValue)
        /// Its inputs, one "Name: value" per line.
        std::string ToString() const;
    };

    /// Takes the value now when the first fetch is done, else when it is. Null: nothing.
    void Bind(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem);
    /// The cached record; a new one when none is stored or it cannot be read (logged).
    static Data LoadCached();
    /// The cached record as stored; nothing when none is stored or it cannot be read (logged).
    static std::optional<Data> CachedData();

private:
    void TakeValue();

    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    Engine::Subscription _onConfigReady;
};

class AttManager : public Module<AttManager> {
public:
    bool UseInternalStatus() const override { return true; }

    /// Runs the whole decision with the platform's provider (the remote configuration may
    /// be null: the cached value alone decides).
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, IEventManager& eventManager);
    /// The same with a given provider.
    void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, IEventManager& eventManager,
                    std::shared_ptr<IAttProvider> provider);

    /// Raised right after the prompt was asked for.
    Engine::Event<>& OnAttShown() { return _onAttShown; }
    /// Raised once per run with the final status.
    Engine::Event<AttStatus>& OnAttStatusChanged() { return _onAttStatusChanged; }
    AttStatus CurrentAttStatus() const { return _currentAttStatus; }
    /// The provider's version; nothing before Initialize.
    std::optional<std::string> ProviderVersion() const;

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const { return _remoteConfigSystem; }

    // Read by the debug page.
    /// The provider in use; null before Initialize.
    const IAttProvider* GetProvider() const { return _provider.get(); }
    bool IsNewUser() const { return _isNewUser; }
    /// Whether the prompt is needed with `data` as the cached record: the provider handles
    /// the prompt, it is not accepted yet, and the player is new or the record allows asking
    /// a returning one. False without a provider.
    bool EvaluateAttNeed(const AttManagerDependencyHandler::Data& data) const;

private:
    void ShowPopup();
    void NotifyInitFinished(AttStatus status);

    Engine::Event<> _onAttShown;
    Engine::Event<AttStatus> _onAttStatusChanged;
    AttStatus _currentAttStatus = AttStatus::Disabled;
    std::shared_ptr<IAttProvider> _provider;
    AttManagerDependencyHandler _dependencyHandler;
    AttManagerDependencyHandler::Data _record;
    bool _isNewUser = false;
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
    Engine::Subscription _onRoundFinished;
    Engine::Subscription _onGameEnded;
    Engine::Subscription _onPopupClosed;
};

} // namespace Plinth::Modules::Att
