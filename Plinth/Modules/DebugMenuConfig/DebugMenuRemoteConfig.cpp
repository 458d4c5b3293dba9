/*
 * Decides whether the device counts as a debug device and holds the remote token list that the
 * last rule needs. Construction reads the remote record at once if the remote config is ready, and
 * otherwise on its ready event. A read that yields a token list also logs the decision, as soon as
 * the installation token is known.
 */
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"

#include "Plinth/AppDeclinations/BuildOptions.h"
#include "Plinth/Debug.h"
#include "Plinth/DebugPalette.h"
#include "Plinth/Modules/CrossPromo/Const.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Firebase/FirebaseModule.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>
#include <stdexcept>

namespace Plinth::Modules::DebugMenuConfig {

using Firebase::FirebaseModule;
using RemoteConfig::RemoteConfigSystem;

DebugMenuRemoteConfig::DebugMenuRemoteConfig() { SubscribeToRemoteConfig(); }

void DebugMenuRemoteConfig::SubscribeToRemoteConfig() {
    // A record without a list: IsValidData() is false and the token rule answers false until a
    // read brings one.
    _data = Data{};
    auto* remoteConfig = RemoteConfigSystem::Instance();
    if (remoteConfig == nullptr) {
        return; // read later, by an explicit UpdateConfigs()
    }
    if (remoteConfig->IsReady()) {
        UpdateConfigs();
    } else {
        _configReadySubscription = remoteConfig->OnConfigReady().Subscribe([this] { UpdateConfigs(); });
    }
}

// Both old subscriptions go first, so that events of the earlier modules no longer reach this
// object once it starts again.
void DebugMenuRemoteConfig::ResetForTesting() {
    _configReadySubscription.Reset();
    _tokenReadySubscription.Reset();
    SubscribeToRemoteConfig();
}

// The second handler is for thrown values that are not a std::exception; a runtime_error is
// reported in their place.
bool DebugMenuRemoteConfig::IsLocalDebugDevice() {
    try {
        return Decide();
    } catch (const std::exception& error) {
        ::Firebase::Crashlytics::LogException(error);
    } catch (...) {
        ::Firebase::Crashlytics::LogException(std::runtime_error("The debug-device decision failed"));
    }
    return false;
}

// The order matters: a stored 1 wins over the later rules, so a development build with the test
// app installed still answers false. A missing preference or another value, such as 0, passes on
// to the next rule.
bool DebugMenuRemoteConfig::Decide() {
    if (Engine::PlayerPrefs::HasKey(DebugDisabledPrefsKey) && Engine::PlayerPrefs::GetInt(DebugDisabledPrefsKey) == 1) {
        return false;
    }
    if (IsDebugAppInstalled()) {
        return true;
    }
    if (IsDebugByBuildSettings()) {
        return true;
    }
    // Reached only when no earlier rule decided, so this answer can turn from false to true once
    // the record and the token have arrived.
    return IsTokenPresentInRemoteConfig();
}

void DebugMenuRemoteConfig::UpdateConfigs() {
    auto* remoteConfig = RemoteConfigSystem::Instance();
    if (remoteConfig == nullptr) {
        return;
    }
    try {
        _data = remoteConfig->GetValue<Data>(DebugMenuConfigKey);
    } catch (const std::exception& error) {
        // A broken remote record changes nothing: the record read before stays.
        Debug::LogWarning(Format("DebugMenuRemoteConfig. \"{0}\" is not readable: {1}", DebugMenuConfigKey, error.what()));
        ::Firebase::Crashlytics::LogException(error);
        return;
    }
    // Without a list the token cannot change the decision, so there is nothing to wait for or to
    // log.
    if (!_data || !_data->EnabledDebugDeviceTokenIDs) {
        return;
    }
    if (IsValidToken()) {
        OnFirebaseTokenIdReady();
    } else if (auto* firebase = FirebaseModule::Instance()) {
        // The token is not there yet, so the log line waits for the module's event.
        _tokenReadySubscription = firebase->OnTokenIdReady.Subscribe([this] { OnFirebaseTokenIdReady(); });
    }
}

bool DebugMenuRemoteConfig::IsDebugAppInstalled() {
    return DeviceApps::DeviceApps::IsInstalled(CrossPromo::Const::TestAppId());
}

bool DebugMenuRemoteConfig::IsTokenPresentInRemoteConfig() {
    const std::string token = GetTokenId();
    if (!IsValidToken()) {
        return false;
    }
    if (!IsValidData()) {
        return false;
    }
    // The IsValidData() check above ensures both the record and its list exist, which the two
    // dereferences need.
    const auto& tokens = *_data->EnabledDebugDeviceTokenIDs;
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
}

// A missing module, an absent token and an empty token all answer false; GetTokenId() turns the
// same three cases into "".
bool DebugMenuRemoteConfig::IsValidToken() {
    auto* firebase = FirebaseModule::Instance();
    if (firebase == nullptr) {
        return false;
    }
    const auto token = firebase->GetFirebaseTokenID();
    return token && !token->empty();
}

std::string DebugMenuRemoteConfig::GetTokenId() {
    auto* firebase = FirebaseModule::Instance();
    return firebase != nullptr ? firebase->GetFirebaseTokenID().value_or("") : std::string();
}

// Runs the whole decision, so the line can say true because of an earlier rule even when the token
// is not listed.
void DebugMenuRemoteConfig::OnFirebaseTokenIdReady() {
    Debug::Log(Format("DebugMenuRemoteConfig. LocalDevice Debug Status : {0}", IsLocalDebugDevice()), DebugPalette::Cyan);
}

bool DebugMenuRemoteConfig::IsValidData() const { return _data && _data->EnabledDebugDeviceTokenIDs; }

// One of three sources is enough: the DebugMenuEnabled flag, a DebugMenu entry among the build
// options, or a debug build. The list is searched only when the flag is off.
bool DebugMenuRemoteConfig::IsDebugByBuildSettings() {
    using AppDeclinations::BuildOption;
    using AppDeclinations::BuildOptions;
    const auto& options = BuildOptions::GetBuildOptions();
    const bool optionSet = BuildOptions::DebugMenuEnabled ||
                           std::find(options.begin(), options.end(), BuildOption::DebugMenu) != options.end();
    return optionSet || Debug::IsDebugBuild();
}

} // namespace Plinth::Modules::DebugMenuConfig
