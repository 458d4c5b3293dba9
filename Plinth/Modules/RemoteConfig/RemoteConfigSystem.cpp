/*
 * Drives the first remote configuration fetch from registering defaults to announcing readiness,
 * and reads keys and values through the Firebase module. Initialize leads to
 * RegisterDefaultsThenFetch, then FetchRemoteConfig, then StartFetch, and the outcomes meet in
 * FinishFetching. Task continuations hop to the main thread before touching the object, and reach
 * it through the Shared record because it may be destroyed meanwhile. A fetch id decides which of
 * answer and time-out finishes a fetch; the one that comes second is ignored.
 */
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"

#include "Plinth/AppDeclinations/BuildOptions.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Firebase/FirebaseModule.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"
#include "Plinth/StringFormat.h"
#include "Plinth/ThreadManager.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>

namespace Plinth::Modules::RemoteConfig {

using ::Firebase::Task;
using Firebase::FirebaseModule;

// Lets continuations that end on the SDK's threads find the module on the main thread, or
// learn that it is gone. Self is read and written on the main thread only.
struct RemoteConfigSystem::Shared {
    // Null once the module is destroyed; a continuation must test it before use.
    RemoteConfigSystem* Self = nullptr;
};

namespace {

// Either the static flag or an entry in the build options list is enough to turn fetching off.
bool IsDoNotFetchRemoteConfigSet() {
    using AppDeclinations::BuildOption;
    using AppDeclinations::BuildOptions;
    const auto& options = BuildOptions::GetBuildOptions();
    return BuildOptions::DoNotFetchRemoteConfig ||
           std::find(options.begin(), options.end(), BuildOption::DoNotFetchRemoteConfig) != options.end();
}

void ReportFetchException(const std::exception_ptr& failure) {
    Debug::LogError(RemoteConfigSystem::RemoteConfigFetchError);
    try {
        // Rethrowing a null exception_ptr is undefined, so an absent exception leaves just the
        // general error line above.
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const std::exception& error) {
        Debug::LogException(error);
        ::Firebase::Crashlytics::LogException(error);
    } catch (...) {
        Debug::LogError("The remote config fetch failed with a non-standard exception");
    }
}

} // namespace

RemoteConfigSystem::RemoteConfigSystem() : _shared(std::make_shared<Shared>()) { _shared->Self = this; }

// Continuations share ownership of the record and will find Self null. The time-out callback
// captures this directly, so it has to be cancelled instead.
RemoteConfigSystem::~RemoteConfigSystem() {
    _shared->Self = nullptr;
    _timeoutCall.Cancel();
}

void RemoteConfigSystem::Initialize() {
    if (GetStatus() != ModuleStatus::WaitingInitialization) {
        return;
    }
    // Set before the asynchronous work starts, so a second Initialize is turned away while
    // registration is still pending.
    SetStatus(ModuleStatus::Initializing);
    RegisterDefaultsThenFetch();
}

void RemoteConfigSystem::RegisterDefaultsThenFetch() {
    // Stays empty when the asset is missing; registration is still attempted and the sequence
    // carries on.
    std::map<std::string, std::string> defaults;
    if (auto* asset = RemoteConfigDefaults::LoadAsset()) {
        defaults = asset->AsDictionaryStringObject();
    }
    Task<void> registered;
    if (auto* firebase = FirebaseModule::Instance()) {
        registered = firebase->SetDefaultValuesForRemoteConfig(defaults);
    } else {
        // A ready-made failed task sends the missing module through the same continuation as a
        // failed registration, so FetchRemoteConfig still runs and ends the first fetch.
        registered = Task<void>::FromException(
            std::make_exception_ptr(std::logic_error("no Firebase module to register the remote config defaults with")));
    }
    registered.ContinueWith([shared = _shared](const Task<void>& ended) {
        // The continuation may run on an SDK thread, where Self must not be read; the test and
        // everything after it wait for the main thread.
        ThreadManager::RunOnMainThread([shared, ended] {
            RemoteConfigSystem* self = shared->Self;
            if (self == nullptr) {
                return;
            }
            if (!ended.IsCompletedSuccessfully()) {
                // Go on without defaults: the fetch below still ends the first fetch.
                Debug::LogError(Format("Remote config defaults were not registered: {0}",
                                       ::Firebase::DescribeException(ended.GetException())));
            }
            self->FetchRemoteConfig();
            Debug::Log("Rcs init");
            ::Firebase::Crashlytics::Log("Rcs init");
        });
    });
}

void RemoteConfigSystem::FetchRemoteConfig() {
    // A finished first fetch blocks further ones until SetInitialFetchDone(false) is called.
    if (_initialFetchDone.load()) {
        return;
    }
    auto* firebase = FirebaseModule::Instance();
    try {
        if (firebase == nullptr) {
            throw std::logic_error("no Firebase module");
        }
        Debug::LogFormat("TryFetchRemoteConfig LastFetchStatus {0}",
                         ::Firebase::RemoteConfig::ToString(firebase->GetRemoteConfigLastFetchStatus()));
    } catch (const std::exception& error) {
        // A fetch already under way will finish by itself; ending it here would announce readiness
        // too early.
        if (_isFetching.load()) {
            return;
        }
        // Without a fetch status there is no fetch to make; the first fetch still ends.
        Debug::LogError(Format("Remote config cannot be fetched: {0}", error.what()));
        // FinishFetching acts only on the active id, so even a fetch that never starts needs one.
        const auto fetchId = ++_lastFetchId;
        _activeFetchId = fetchId;
        FinishFetching(fetchId, false, ModuleStatus::Warning);
        return;
    }
    if (_isFetching.load()) {
        return;
    }
    const auto fetchId = ++_lastFetchId;
    _activeFetchId = fetchId;
    if (IsDoNotFetchRemoteConfigSet()) {
        Debug::LogWarning("DoNotFetchRemoteConfig. RemoteConfig will not be fetched.");
        // Skipping on purpose counts as success, so waiting readers proceed with status Ready.
        FinishFetching(fetchId, true, ModuleStatus::Ready);
        return;
    }
    Debug::Log("Fetching RemoteConfig...");
    StartFetch(fetchId);
}

void RemoteConfigSystem::StartFetch(std::uint64_t fetchId) {
    // Stays true until FinishFetching clears it, and FetchRemoteConfig starts nothing new in
    // between.
    _isFetching.store(true);
    Task<bool> fetch;
    try {
        auto* firebase = FirebaseModule::Instance();
        if (firebase == nullptr) {
            throw std::logic_error("the Firebase module is gone");
        }
        fetch = firebase->FetchRemoteConfigAsync();
    } catch (...) {
        // An exception thrown while starting becomes a failed task, so it takes the same reporting
        // and finishing path as one that fails later.
        fetch = Task<bool>::FromException(std::current_exception());
    }
    if (_fetchTimeout.count() > 0 && !fetch.IsCompleted()) {
        // Start-up waits on the first fetch without a limit of its own. The answer comes in
        // real time, so the time-out counts real time: frames stepped fast must not end it.
        const auto timeout = _fetchTimeout;
        // The limit is captured by value, so the message names the one that applied even if
        // SetFetchTimeout is called meanwhile.
        _timeoutCall = Engine::CallLaterRealtime(
            this, timeout,
            [this, fetchId, timeout] {
                if (_activeFetchId != fetchId) {
                    return;
                }
                Debug::LogError(Format("{0}: no answer within {1} ms", RemoteConfigFetchError, timeout.count()));
                FinishFetching(fetchId, false, ModuleStatus::Warning);
            });
    }
    // The id is captured so a late answer can be recognised: if fetch 1 times out and a refetch
    // becomes fetch 2, the answer to 1 finds 2 active and is dropped.
    fetch.ContinueWith([shared = _shared, fetchId](const Task<bool>& ended) {
        ThreadManager::RunOnMainThread([shared, fetchId, ended] {
            RemoteConfigSystem* self = shared->Self;
            if (self == nullptr || self->_activeFetchId != fetchId) {
                return; // the module is gone, or this fetch was already finished (time-out)
            }
            if (ended.IsCompletedSuccessfully()) {
                // The status is Ready even when the task's result is false; the result goes to
                // IsFetchSuccess.
                self->FinishFetching(fetchId, ended.GetResult(), ModuleStatus::Ready);
            } else {
                ReportFetchException(ended.IsCanceled() ? std::make_exception_ptr(::Firebase::TaskCanceledException())
                                                        : ended.GetException());
                self->FinishFetching(fetchId, false, ModuleStatus::Warning);
            }
        });
    });
}

// The single end of a fetch, whatever its outcome. The flags are set before the event is raised,
// so a listener that asks IsInitialFetchDone() gets true.
void RemoteConfigSystem::FinishFetching(std::uint64_t fetchId, bool success, ModuleStatus status) {
    if (_activeFetchId != fetchId) {
        return;
    }
    // An empty optional differs from any id, so a second finish for the same fetch stops at the
    // check above.
    _activeFetchId.reset();
    _timeoutCall.Cancel();
    SetStatus(status);
    _isFetching.store(false);
    _initialFetchDone.store(true);
    _fetchSuccess.store(success);
    // Goes through the shared record, not this, because the module may be gone by the time the
    // call runs.
    ThreadManager::RunOnMainThread([shared = _shared] {
        if (RemoteConfigSystem* self = shared->Self) {
            self->RaiseConfigReady();
        }
    });
}

void RemoteConfigSystem::RaiseConfigReady() { _onConfigReady.Raise(); }

std::vector<std::string> RemoteConfigSystem::GetKeys() const {
    auto* firebase = FirebaseModule::Instance();
    return firebase != nullptr ? firebase->GetRemoteConfigKeys() : std::vector<std::string>{};
}

std::optional<std::string> RemoteConfigSystem::GetValueString(const std::string& key) const {
    auto* firebase = FirebaseModule::Instance();
    // Without a Firebase module the answer is nullopt, the same as for an unknown key, so readers
    // need no separate case.
    return firebase != nullptr ? firebase->GetRemoteConfigValue(key) : std::nullopt;
}

} // namespace Plinth::Modules::RemoteConfig
