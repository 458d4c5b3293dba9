/*
 * Decides during Initialize whether the tracking prompt is needed and turns the outcome into an
 * AttStatus and a Ready module. New users qualify directly, others only through a remote flag that
 * the dependency handler keeps in the data cache. If no prompt is needed the module finishes at
 * once; otherwise it finishes when the provider reports the popup closed.
 */
#include "Plinth/Modules/Att/AttManager.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/IEventManager.h"
#include "Plinth/Modules/Att/AttProviderFactory.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"

#include <exception>
#include <utility>

namespace Plinth::Modules::Att {

void AttManagerDependencyHandler::Bind(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    _remoteConfigSystem = remoteConfigSystem;
    if (_remoteConfigSystem == nullptr) {
        return;
    }
    if (_remoteConfigSystem->IsInitialFetchDone()) {
        TakeValue();
    } else {
        _onConfigReady = _remoteConfigSystem->OnConfigReady().Subscribe([this] {
            _onConfigReady.Reset();
            TakeValue();
        });
    }
}

void AttManagerDependencyHandler::TakeValue() {
    Config config;
    try {
        // A missing config is not treated like an unreadable one: it becomes a default Config,
        // whose value overwrites the cached flag.
        config = _remoteConfigSystem->GetValue<Config>(ConfigKey).value_or(Config{});
    } catch (const std::exception& error) {
        // A broken value says nothing: the cached one stays.
        Debug::LogWarning(std::string("[Att] \"att_config\" unreadable, the cached value kept: ") + error.what());
        return;
    }
    DataCache::SaveData(CachedValueKey, Data{config.ShowForOldUsers});
}

AttManagerDependencyHandler::Data AttManagerDependencyHandler::LoadCached() { return CachedData().value_or(Data{}); }

std::optional<AttManagerDependencyHandler::Data> AttManagerDependencyHandler::CachedData() {
    try {
        return DataCache::LoadData<Data>(CachedValueKey);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("[Att] \"AttCachedValue\" unreadable, read as new: ") + error.what());
        return std::nullopt;
    }
}

std::string AttManagerDependencyHandler::Data::ToString() const {
    return std::string("RemoteConfigValue: ") + (RemoteConfigValue ? "True" : "False");
}

void AttManager::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, IEventManager& eventManager) {
    Initialize(remoteConfigSystem, eventManager, nullptr);
}

void AttManager::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, IEventManager& eventManager,
                            std::shared_ptr<IAttProvider> provider) {
    SetStatus(ModuleStatus::Initializing);
    _remoteConfigSystem = remoteConfigSystem;
    _isNewUser = !CustomEvents::CustomEventLib::HasCustomEventsData();
    _onRoundFinished = eventManager.GameRoundFinished().Subscribe([this] {
        // The subscriptions are made before _provider is set, so a round ending in between must
        // find the null check.
        if (_provider) {
            _provider->NotifyRoundComplete();
        }
    });
    _onGameEnded = eventManager.GameEnded().Subscribe([this] {
        if (_provider) {
            _provider->NotifyGameEnd();
        }
    });
    // Must come before LoadCached: a config already fetched is saved here and counts in this run.
    // One that arrives later only updates the cache, since _record is not read again until the
    // next Initialize.
    _dependencyHandler.Bind(remoteConfigSystem);
    _provider = provider ? std::move(provider) : AttProviderFactory::CreateIAttProvider();
    _record = _isNewUser ? AttManagerDependencyHandler::Data{} : AttManagerDependencyHandler::LoadCached();
    _provider->Initialize(_isNewUser, _record.RemoteConfigValue);
    ShowPopup();
}

std::optional<std::string> AttManager::ProviderVersion() const {
    if (!_provider) {
        return std::nullopt;
    }
    return _provider->Version();
}

// With a provider that handles the prompt and no earlier acceptance, a new user is asked even if
// the flag is false; an existing user only if it is true.
bool AttManager::EvaluateAttNeed(const AttManagerDependencyHandler::Data& data) const {
    return _provider && _provider->DoesHandleAtt() && !_provider->IsAttAccepted() &&
           (_isNewUser || data.RemoteConfigValue);
}

void AttManager::ShowPopup() {
    if (!EvaluateAttNeed(_record)) {
        NotifyInitFinished(AttStatus::Disabled);
        return;
    }
    // Subscribed before ShowAttPopup so that an answer raised during that call is not missed.
    _onPopupClosed = _provider->OnAttPopupClosed().Subscribe([this](bool accepted) {
        _onPopupClosed.Reset();
        NotifyInitFinished(accepted ? AttStatus::Accepted : AttStatus::Declined);
    });
    _provider->ShowAttPopup();
    _onAttShown.Raise();
}

// The status is stored before the event, so listeners reading it see the new value; they run
// before the module becomes Ready.
void AttManager::NotifyInitFinished(AttStatus status) {
    _currentAttStatus = status;
    _onAttStatusChanged.Raise(status);
    SetStatus(ModuleStatus::Ready);
}

} // namespace Plinth::Modules::Att
