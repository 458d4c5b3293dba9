#pragma once
// The one access point to remote configuration. Initialize registers the defaults asset's
// values with the Firebase module, runs one fetch-and-activate and then announces
// readiness (OnConfigReady on the main thread). The first fetch always ends: success,
// failure, a fetch that outlives the time-out (10 s of unscaled engine time by default),
// an exception, a failed defaults registration or a missing Firebase module all end in the
// same finish step, so start-up, which waits on IsInitialFetchDone() without a limit,
// never hangs. It keeps its own status: Initializing, then Ready, or Warning when the
// fetch threw or timed out. Main thread; the flags are atomic for readers elsewhere.
#include "Plinth/Module.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "platform/engine/Scheduler.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {

class RemoteConfigSystem : public Module<RemoteConfigSystem>, public IRemoteConfigSystem {
public:
    static constexpr const char* RemoteConfigFetchError = "Fetch remote config exception";
    static constexpr const char* RemoteConfigSystemDefaultsPath = "RemoteConfigDefaults";
    /// How long the first fetch may run before it is finished as failed.
    static constexpr std::chrono::milliseconds DefaultFetchTimeout{10000};

    RemoteConfigSystem();
    ~RemoteConfigSystem() override;

    bool UseInternalStatus() const override { return true; }

    /// Acts only while WaitingInitialization: sets Initializing, registers the defaults,
    /// starts the fetch, logs "Rcs init"; returns at once.
    void Initialize();
    /// Starts a fetch unless the first one is done or one is running. Only Initialize and
    /// the debug page (after SetInitialFetchDone(false)) call it.
    void FetchRemoteConfig();

    // IRemoteConfigSystem
    ConfigReadyEvent& OnConfigReady() override { return _onConfigReady; }
    bool IsInitializationFinished() const override { return Module::IsInitializationFinished(); }
    bool IsInitialFetchDone() const override { return _initialFetchDone.load(); }
    std::vector<std::string> GetKeys() const override;
    std::optional<std::string> GetValueString(const std::string& key) const override;

    bool IsFetching() const { return _isFetching.load(); }
    /// The outcome of the last finished fetch.
    bool IsFetchSuccess() const { return _fetchSuccess.load(); }
    /// For the debug page's refetch.
    void SetInitialFetchDone(bool done) { _initialFetchDone.store(done); }

    /// The limit after which a running fetch is finished as failed (status Warning); a
    /// late result is then ignored. Zero or less: no limit. Takes effect for the next fetch.
    void SetFetchTimeout(std::chrono::milliseconds timeout) { _fetchTimeout = timeout; }
    std::chrono::milliseconds GetFetchTimeout() const { return _fetchTimeout; }

private:
    struct Shared;

    void RegisterDefaultsThenFetch();
    void StartFetch(std::uint64_t fetchId);
    void FinishFetching(std::uint64_t fetchId, bool success, ModuleStatus status);
    void RaiseConfigReady();

    ConfigReadyEvent _onConfigReady;
    std::atomic<bool> _isFetching{false};
    std::atomic<bool> _initialFetchDone{false};
    std::atomic<bool> _fetchSuccess{false};
    std::chrono::milliseconds _fetchTimeout = DefaultFetchTimeout;
    std::uint64_t _lastFetchId = 0;
    std::optional<std::uint64_t> _activeFetchId; ///< the running fetch; a finish for another id is stale
    Engine::DelayedCall _timeoutCall;
    /// Outlives the component for continuations that end on the SDK's threads.
    std::shared_ptr<Shared> _shared;
};

} // namespace Plinth::Modules::RemoteConfig
