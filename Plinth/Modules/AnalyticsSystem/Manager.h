#pragma once
// The analytics pipeline under the facade: holds the providers, starts their initialization
// and waits on a background thread for each one still initializing after it was started,
// drops events of ignored groups, lower-cases event and user-property names and hands each
// to every provider in turn, so that a failing provider never stops the others.
//
// The wait for a provider is bounded (Config::ProviderWaitTimeout on the monotonic clock):
// a provider that never leaves Initializing is listed as not initialized when the time is
// up, and Inited turns true for the others. Built and fed on the main thread; the waits and
// the completion step run on their own threads, which the destructor stops and joins.
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsConfig.h"
#include "Plinth/Modules/AnalyticsSystem/Parameter.h"
#include "platform/engine/OutsideWork.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Plinth::Modules::AnalyticsSystem {

class IProvider;
class RemoteConfig;

/// How the manager waits for its providers; tests shorten the poll and drive the clock.
struct ProviderWaitSettings {
    std::chrono::milliseconds PollInterval = Config::ProviderPollInterval;
    std::chrono::milliseconds Timeout = Config::ProviderWaitTimeout;
    std::function<std::chrono::steady_clock::time_point()> Now; ///< empty: the steady clock
};

class Manager final : public IModuleStatus {
public:

    using WaitSettings = ProviderWaitSettings;

    /// Registers the providers in order (each once) and starts their initialization.
    /// `remoteConfig` (the group filter) may be null: nothing is ignored.
    Manager(std::string userId, AnalyticsConfig config, std::shared_ptr<RemoteConfig> remoteConfig,
            std::vector<std::shared_ptr<IProvider>> providers, WaitSettings wait = {});
    ~Manager() override;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    /// Appends the provider unless the list holds it already. One added after construction
    /// is not waited for, and only once Inited (the completion step reads the list).
    void RegisterProvider(std::shared_ptr<IProvider> provider);
    void ChangeUserId(std::string userId) { _userId = std::move(userId); }
    const std::vector<std::shared_ptr<IProvider>>& GetProviders() const { return _providers; }

    /// `parameters` may be null. Dropped without a word when the group is ignored.
    void SendEvent(const std::string& group, const std::string& eventId, const Parameters* parameters = nullptr);
    void SendEvent(const std::string& group, const std::string& eventId, const Parameters& parameters) {
        SendEvent(group, eventId, &parameters);
    }
    void SetUserProperty(const std::string& propertyId, const std::string& value);

    /// Error when a provider is not initialized; else Initializing or WaitingInitialization
    /// as the first provider reporting it says; else Ready once Inited.
    ModuleStatus GetStatus() const override;
    /// Every provider's wait has ended (answered or timed out). Any thread.
    bool Inited() const { return _inited.load(std::memory_order_acquire); }
    /// Providers whose initialization ended in Error or did not end in time, in provider
    /// order; empty until Inited.
    std::vector<std::shared_ptr<IProvider>> NotInitializedProviders() const;

    const std::string& UserId() const { return _userId; }
    const AnalyticsConfig& GetConfig() const { return _config; }
    const std::shared_ptr<RemoteConfig>& GetRemoteConfig() const { return _remoteConfig; }
    /// Ends the waits now and joins their threads; a provider still initializing counts as
    /// not initialized. Called before the objects the providers look at go away (the end of
    /// the engine context). Main thread; harmless twice.
    void StopWaiting();

private:
    void StartProvidersInitialization();
    /// Polls one provider until it leaves Initializing, the time is up or the manager stops.
    /// True when it answered.
    bool WaitFor(IProvider& provider, std::chrono::steady_clock::time_point deadline);
    void OnWaitEnded();
    void Complete();

    std::string _userId;
    AnalyticsConfig _config;
    std::shared_ptr<RemoteConfig> _remoteConfig;
    std::vector<std::shared_ptr<IProvider>> _providers;
    WaitSettings _wait;

    std::vector<std::shared_ptr<IProvider>> _timedOut; ///< written by the waits, read by Complete
    std::vector<std::shared_ptr<IProvider>> _notInitialized; ///< published by _inited
    std::atomic<bool> _inited{false};
    std::atomic<int> _waitsRunning{0};
    Engine::OutsideWork::Token _pending; ///< held until Complete: a frames run sees Inited on a fixed frame

    std::mutex _stopMutex;
    std::condition_variable _stopWake;
    bool _stopping = false;
    std::vector<std::thread> _threads; ///< last: joined by the destructor
};

} // namespace Plinth::Modules::AnalyticsSystem
