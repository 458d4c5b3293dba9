/*
 * Compares the variant from remote configuration with the one stored on the device and reports a
 * change. Initialize restores the stored variant first, then runs UpdateVariation at once or
 * leaves it to the readiness signal.
 */
#include "Plinth/Modules/AnalyticsSystem/RemoteConfigVariation.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/Manager.h"
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Modules::AnalyticsSystem {

void RemoteConfigVariation::Initialize(::Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remoteConfig,
                                       std::weak_ptr<Manager> manager) {
    _remoteConfig = remoteConfig;
    _manager = std::move(manager);
    if (Engine::PlayerPrefs::HasKey(DataKey)) {
        _lastVariant = Engine::PlayerPrefs::GetString(DataKey);
    }
    // Both ways into UpdateVariation lie behind this check, which is why that method uses the
    // pointer without testing it.
    if (_remoteConfig == nullptr) {
        return;
    }
    if (_remoteConfig->IsInitialFetchDone()) {
        UpdateVariation();
    } else {
        _configReady = _remoteConfig->OnConfigReady().Subscribe([this] { UpdateVariation(); });
    }
}

void RemoteConfigVariation::UpdateVariation() {
    auto value = _remoteConfig->GetValueString(RemoteConfigKey);
    // A missing and an empty value both become "0", so such a device is reported as "rcid_0"
    // rather than left out.
    const std::string variant = value && !value->empty() ? *value : std::string(EventValueDefault);
    const std::string name = "rcid_" + variant;
    // Straight to Firebase: the property keeps its case and does not depend on the providers.
    ::Firebase::Analytics::FirebaseAnalytics::SetUserProperty(VariationUserProperty, name);
    if (_lastVariant == variant) {
        return;
    }
    // The two sends count as one step: if the second throws, the variant stays unstored and the
    // next update repeats the first one too.
    try {
        AnalyticsOutsideCalls::Get().SendAppsFlyerEvent(name, {});
        if (auto live = _manager.lock()) {
            live->SendEvent("auto_tracker", name);
        }
    } catch (const std::exception& error) {
        ::Firebase::Crashlytics::LogException(error);
        Debug::LogException(error);
        return; // not stored: the next update sends again
    }
    // The member stops repeats within this run, the stored key stops them after a restart.
    _lastVariant = variant;
    Engine::PlayerPrefs::SetString(DataKey, variant);
}

} // namespace Plinth::Modules::AnalyticsSystem
