/*
 * Builds and tears down the analytics pipeline and holds events back until there is one.
 * Initialize creates the manager over the chosen providers, gives it to three tracker objects,
 * then replays the cached events. SendOrCacheEvent goes straight to the manager when it exists and
 * otherwise adds to that cache. Dispose undoes the build, after which Initialize can run again.
 * The manager pointer is the switch for all of this: while it is set, another Initialize does
 * nothing.
 */
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsRemoteConfig.h"
#include "Plinth/Modules/AnalyticsSystem/AppFocusTracker.h"
#include "Plinth/Modules/AnalyticsSystem/FacebookProvider.h"
#include "Plinth/Modules/AnalyticsSystem/FirebaseProvider.h"
#include "Plinth/Modules/AnalyticsSystem/IProvider.h"
#include "Plinth/Modules/AnalyticsSystem/PlaytimeTracker.h"
#include "Plinth/Modules/AnalyticsSystem/RemoteConfigVariation.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <filesystem>

namespace Plinth::Modules::AnalyticsSystem {

std::string Config::DefaultUserId() { return Engine::Application::GetDeviceUniqueIdentifier(); }

std::string Config::DataSavingPath() {
    const std::string folder = Engine::Application::GetPersistentDataPath();
    // An empty folder gives an empty path; joining it would yield a bare file name relative to the
    // working directory.
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / DataFileName).string();
}

bool Config::IsDebugDevice() { return DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice(); }

namespace {

struct TrackerObjects {
    // Handles rather than raw pointers, since the engine can destroy these objects on its own and
    // Dispose must then notice.
    Engine::Handle<Engine::GameObject> Playtime;
    Engine::Handle<Engine::GameObject> AppFocus;
    Engine::Handle<Engine::GameObject> Variation;
};

TrackerObjects& Trackers() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static TrackerObjects objects;
    return objects;
}

/// A scene object kept across loads with one component; null without an engine context.
template <class T>
T* CreateTrackerObject(const char* name, Engine::Handle<Engine::GameObject>& handle) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    // The handle is left as it was, and the caller skips its tracker while the rest of the
    // pipeline is still built.
    if (object == nullptr) {
        return nullptr;
    }
    Engine::DontDestroyOnLoad(object);
    handle = Engine::Handle<Engine::GameObject>(object);
    return object->AddComponent<T>();
}

void DestroyTrackerObject(Engine::Handle<Engine::GameObject>& handle) {
    // Get yields null for an object that is already gone, so only a live one is destroyed; the
    // handle is cleared either way.
    if (auto* object = handle.Get()) {
        Engine::Destroy(object);
    }
    handle = {};
}

} // namespace

void Analytics::Initialize(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                           Facebook::FacebookManager* facebookManager, const AnalyticsConfig* givenConfig) {
    // A null configuration means the defaults of AnalyticsConfig.
    const AnalyticsConfig config = givenConfig != nullptr ? *givenConfig : AnalyticsConfig{};
    if (_manager) {
        return;
    }
    _remoteConfig = std::make_shared<RemoteConfig>(remoteConfigSystem);
    std::vector<std::shared_ptr<IProvider>> providers;
    if (config.InitializeFirebaseProvider) {
        providers.push_back(std::make_shared<FirebaseProvider>());
    }
    // The Facebook provider needs both the switch and a manager to work through.
    if (config.InitializeFacebookProvider && facebookManager != nullptr) {
        providers.push_back(std::make_shared<FacebookProvider>(facebookManager));
    }
    // Made before the trackers, because each of them is handed the manager as it is set up.
    _manager = std::make_shared<Manager>(Config::DefaultUserId(), config, _remoteConfig, std::move(providers),
                                         _providerWait);

    TrackerObjects& trackers = Trackers();
    if (auto* playtime = CreateTrackerObject<PlaytimeTracker>("Analytics Auto Tracker", trackers.Playtime)) {
        playtime->InjectDependencies(_manager, remoteConfigSystem);
    }
    if (auto* focus = CreateTrackerObject<AppFocusTracker>("Analytics App Focus Tracker", trackers.AppFocus)) {
        focus->InjectDependencies(_manager);
    }
    if (auto* variation =
            CreateTrackerObject<RemoteConfigVariation>("Analytics Remote Config Variation", trackers.Variation)) {
        variation->Initialize(remoteConfigSystem, _manager);
    }
    ::Firebase::Crashlytics::Log("Anltcs init");

    if (!_cachedEvents.empty()) {
        ::Firebase::Crashlytics::Log("Anltcs sending cached events");
        std::vector<CacheableEventData> cached;
        // Swapping empties the shared list before anything is sent, so the loop runs over a list
        // no other call can change, and an Initialize after Dispose does not send these events
        // again.
        cached.swap(_cachedEvents);
        for (const auto& event : cached) {
            // An event cached without parameters is sent with null, which stays distinct from an
            // empty list.
            _manager->SendEvent(event.Group, event.EventId, event.Parameters ? &*event.Parameters : nullptr);
        }
    }
}

void Analytics::Dispose() {
    // Dropped first, so an event passed to SendOrCacheEvent during the rest of the teardown, for
    // instance by an OnDispose listener, is cached for the next Initialize.
    _manager.reset();
    _remoteConfig.reset();
    TrackerObjects& trackers = Trackers();
    DestroyTrackerObject(trackers.Playtime);
    DestroyTrackerObject(trackers.AppFocus);
    DestroyTrackerObject(trackers.Variation);
    try {
        // Raised last, when the manager is gone and the trackers' objects have been given up; an
        // exception from a listener is logged and cannot interrupt the teardown.
        _onDispose.Raise();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

std::vector<std::shared_ptr<IProvider>> Analytics::NotInitializedProviders() {
    return _manager ? _manager->NotInitializedProviders() : std::vector<std::shared_ptr<IProvider>>{};
}

std::vector<std::shared_ptr<IProvider>> Analytics::GetProviders() {
    return _manager ? _manager->GetProviders() : std::vector<std::shared_ptr<IProvider>>{};
}

void Analytics::SendOrCacheEvent(const std::string& groupName, const std::string& eventName,
                                 std::optional<Parameters> parameters) {
    if (_manager) {
        // The pointer refers to this call's own copy of the parameters and is valid only until the
        // call returns.
        _manager->SendEvent(groupName, eventName, parameters ? &*parameters : nullptr);
        return;
    }
    // Appended in order of reporting, which is also the order of the replay.
    _cachedEvents.push_back({groupName, eventName, std::move(parameters)});
}

void Analytics::RaiseShowScreen(AppScreen screen) {
    try {
        // A listener's exception is logged here, so it does not break off the report that raised
        // the event.
        _onShowScreen.Raise(screen);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void Analytics::RaiseGame(GameEvent gameEvent) {
    try {
        _onGame.Raise(gameEvent);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

} // namespace Plinth::Modules::AnalyticsSystem
