/*
 * Brings up the Firebase client and then passes remote-configuration calls on to it. Initialize
 * stores the client and starts the dependency check; its continuation hops to the main thread,
 * where OnDependenciesChecked sets the user properties, the final status and the token fetch
 * going. Continuations reach the module through a shared holder instead of a raw pointer, since
 * the module may be destroyed while the SDK still works. Before Initialize has stored a client,
 * the calls that return a task fault, the status getter throws, and the key and value getters
 * return nothing.
 */
#include "Plinth/Modules/Firebase/FirebaseModule.h"

#include "Plinth/DataCache.h"
#include "Plinth/Exceptions.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/Modules/Firebase/FetchTokenStrategy.h"
#include "Plinth/Modules/Firebase/FirebaseConfigStrategy.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/StringFormat.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Application.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>

namespace Plinth::Modules::Firebase {

namespace Localization = RevizIvuvo::Localization::Core;
using ::Firebase::Task;

// Lets continuations that end on the SDK's threads find the module on the main thread, or
// learn that it is gone. Self is read and written on the main thread only.
struct FirebaseModule::Shared {
    // Null once the module has been destroyed; the holder itself lives as long as a continuation
    // keeps a copy of it.
    FirebaseModule* Self = nullptr;
};

namespace {

constexpr const char* UnknownLanguageCode = "unknown";

std::string LanguageCode(Localization::DeviceLanguage language) {
    const auto code = Localization::LocalizationController::GetISOCountryCodeFromLanguage(language);
    return code ? *code : std::string(UnknownLanguageCode);
}

// The two-letter form ("zh" of "zh-Hans").
std::string TwoLetterLanguageCode(Localization::DeviceLanguage language) {
    const auto code = Localization::LocalizationController::GetISOCountryCodeFromLanguage(language);
    // A code shorter than two characters is returned whole, as substr clamps the length.
    return code ? code->substr(0, 2) : std::string(UnknownLanguageCode);
}

} // namespace

FirebaseModule::FirebaseModule() : _shared(std::make_shared<Shared>()) { _shared->Self = this; }

// Work already queued for the main thread finds null here and returns without touching the module.
FirebaseModule::~FirebaseModule() { _shared->Self = nullptr; }

void FirebaseModule::Initialize(std::shared_ptr<IFirebaseAPI> firebaseAPI) {
    if (!CanStartInitializeProcess()) {
        return;
    }
    _firebaseAPI = std::move(firebaseAPI);
    SetStatus(ModuleStatus::Initializing);
    // Tested after Initializing has been set, so a null client passes through that status and ends
    // in Error.
    if (!_firebaseAPI) {
        OnInitializationFailed("no Firebase API was given");
        return;
    }
    try {
        // The log level is set before the dependency check, the first asynchronous call to the
        // client.
        _firebaseAPI->SetLogLevel(Engine::Application::IsEditor() || Debug::IsDebugBuild() ? DevelopmentLogLevel
                                                                                          : ProductionLogLevel);
        auto check = _firebaseAPI->CheckAndFixDependenciesAsync();
        // The set-up goes on on the main thread, where it started.
        check.ContinueWith([shared = _shared](const Task<::Firebase::DependencyStatus>& ended) {
            // The finished task is copied into the queued work, because its result is read only
            // later, on the main thread.
            ThreadManager::RunOnMainThread([shared, ended] {
                FirebaseModule* self = shared->Self;
                if (self == nullptr) {
                    return;
                }
                // An exception from reading the result or from the set-up is turned into the Error
                // status here, so it does not escape into the main thread's queue.
                try {
                    self->OnDependenciesChecked(ended.GetResult());
                } catch (const std::exception& error) {
                    self->OnInitializationFailed(error.what());
                }
            });
        });
    } catch (const std::exception& error) {
        // Covers a client call that throws at once, before there is a task to continue.
        OnInitializationFailed(error.what());
    }
}

void FirebaseModule::OnDependenciesChecked(::Firebase::DependencyStatus status) {
    ModuleStatus newStatus = ModuleStatus::Ready;
    if (status != ::Firebase::DependencyStatus::Available) {
        Debug::LogErrorFormat(FixDependenciesErrorStringFormat, ::Firebase::ToString(status));
        newStatus = ModuleStatus::Error;
    } else {
        _firebaseApp = _firebaseAPI->GetDefaultInstance();
        ::Firebase::Analytics::FirebaseAnalytics::SetUserProperty(
            TestDeviceUserProperty, ToText(DebugMenuConfig::DebugMenuRemoteConfig::IsDebugAppInstalled()));
        const auto deviceLanguage = Localization::FromSystemLanguage(Engine::Application::GetSystemLanguage());
        ::Firebase::Crashlytics::SetCustomKey(DeviceLanguageCustomKey, TwoLetterLanguageCode(deviceLanguage));
        // Written once now for the current language; the subscription below repeats it on each
        // localization update.
        UpdateLanguageProperty();
        // UpdateLanguageProperty is static, so the handler needs no pointer to this module.
        _languageSubscription =
            Localization::LocalizationController::OnLocalizationUpdateEvent.Subscribe(&FirebaseModule::UpdateLanguageProperty);
    }
    SetStatus(newStatus);
    // Runs after either status. When the dependencies are not available, _firebaseApp is still
    // null at this point.
    StartTokenFetch();
}

void FirebaseModule::OnInitializationFailed(const std::string& message) {
    Debug::LogError("[Firebase] Resolve dependencies error: " + message);
    SetStatus(ModuleStatus::Error);
}

void FirebaseModule::StartTokenFetch() {
    // A missing token is passed on as an empty text, which SetFirebaseTokenID stores as
    // "EmptyToken", so waiting code is told of a failure as well.
    const auto handle = StartRoutine(FetchTokenStrategy::FetchTokenIdAsync(
        _firebaseAPI, _firebaseApp, [this](std::optional<std::string> token) { SetFirebaseTokenID(token.value_or("")); }));
    if (handle.IsNull()) {
        // The routine could not start (inactive object): the token is not coming.
        SetFirebaseTokenID("");
    }
}

void FirebaseModule::SetFirebaseTokenID(const std::string& token) {
    // The first outcome wins; a later one neither changes the token nor raises the event again.
    if (_firebaseTokenID) {
        return;
    }
    // Stored before the event is raised, so that a handler calling GetFirebaseTokenID already gets
    // the text.
    _firebaseTokenID = token.empty() ? std::string(EmptyTokenId) : token;
    OnTokenIdReady.Raise();
}

Task<void> FirebaseModule::SetDefaultValuesForRemoteConfig(
    const std::optional<std::map<std::string, std::string>>& defaults) {
    // Bad input, a missing client and a client that throws all come back as faulted tasks, so
    // callers have one place to look for errors.
    if (!defaults) {
        return Task<void>::FromException(std::make_exception_ptr(std::invalid_argument("Defaults can't be NULL")));
    }
    if (!_firebaseAPI) {
        return Task<void>::FromException(std::make_exception_ptr(ModuleNotInitializedException(*this)));
    }
    try {
        return _firebaseAPI->SetRemoteConfigDefaultsAsync(*defaults);
    } catch (...) {
        return Task<void>::FromException(std::current_exception());
    }
}

Task<bool> FirebaseModule::FetchRemoteConfigAsync() {
    if (!_firebaseAPI) {
        return Task<bool>::FromException(std::make_exception_ptr(ModuleNotInitializedException(*this)));
    }
    return FirebaseConfigStrategy::FetchRemoteConfigAsync(_firebaseAPI, GetConfigCache());
}

std::chrono::milliseconds FirebaseModule::GetConfigCache() const {
    // The editor gives zero whether or not the key is present. A local debug device gives zero
    // without the key and 8 hours with it, and any other device gives 8 hours.
    if (Engine::Application::IsEditor() ||
        (DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice() && !IsCachingEnabled())) {
        return DevelopmentBuildConfigCache;
    }
    return ProductionBuildConfigCache;
}

bool FirebaseModule::IsCachingEnabled() { return DataCache::HasData(CachingEnabledPrefsKey); }

std::vector<std::string> FirebaseModule::GetRemoteConfigKeys() const {
    return _firebaseAPI ? _firebaseAPI->GetRemoteConfigKeys() : std::vector<std::string>{};
}

::Firebase::RemoteConfig::LastFetchStatus FirebaseModule::GetRemoteConfigLastFetchStatus() const {
    // Throws where the neighbouring getters return nothing, since no status value here stands for
    // a client that was not given.
    if (!_firebaseAPI) {
        throw ModuleNotInitializedException(*this);
    }
    return _firebaseAPI->GetRemoteConfigLastFetchStatus();
}

std::optional<std::string> FirebaseModule::GetRemoteConfigValue(const std::string& key) const {
    if (key.empty() || !_firebaseAPI) {
        return std::nullopt;
    }
    // The key is looked up in the list first, because the client may answer an unknown key with an
    // empty value instead of an error. Each call fetches the list and searches it linearly.
    const auto keys = _firebaseAPI->GetRemoteConfigKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        return std::nullopt;
    }
    auto text = _firebaseAPI->GetRemoteConfigValue(key).StringValue();
    // A key stored with an empty text is thus reported the same way as a missing key.
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

void FirebaseModule::UpdateLanguageProperty() {
    // Uses the full code, unlike the device language key: for "zh-Hans" this writes "zh-Hans",
    // while the device key gets "zh".
    const std::string code = LanguageCode(Localization::LocalizationController::GetCurrentLanguage());
    ::Firebase::Crashlytics::SetCustomKey(AppLanguageCustomKey, code);
    ::Firebase::Analytics::FirebaseAnalytics::SetUserProperty(AppLanguageUserProperty, code);
}

} // namespace Plinth::Modules::Firebase
