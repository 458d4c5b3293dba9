/*
 * Starts the analytics providers, waits for the slow ones and fans events and properties out to
 * them all. The constructor initializes each provider on the calling thread, then gives those
 * still initializing a polling thread. The last wait to end runs the completion step, which
 * collects the failures and publishes them through the initialized flag. One mutex guards the stop
 * flag and the list of timed-out providers. Sending does not wait for initialization, so providers
 * must accept events at any time after construction.
 */
#include "Plinth/Modules/AnalyticsSystem/Manager.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsRemoteConfig.h"
#include "Plinth/Modules/AnalyticsSystem/IProvider.h"
#include "Plinth/StringHelper.h"
#include "Plinth/TypeName.h"

#include <algorithm>
#include <cctype>

namespace Plinth::Modules::AnalyticsSystem {
namespace {

constexpr const char* Tag = "[Analytics] ";

std::string LowerInvariant(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string NameOf(const IProvider& provider) { return SimpleTypeNameOf(provider); }

} // namespace

Manager::Manager(std::string userId, AnalyticsConfig config, std::shared_ptr<RemoteConfig> remoteConfig,
                 std::vector<std::shared_ptr<IProvider>> providers, WaitSettings wait)
    : _config(config), _remoteConfig(std::move(remoteConfig)), _wait(std::move(wait)) {
    // Filled in before initialization starts, since the deadline and the polling threads call this
    // clock.
    if (!_wait.Now) {
        _wait.Now = [] { return std::chrono::steady_clock::now(); };
    }
    // The user id is the device's identifier: it goes to the log only on a debug device.
    Debug::Log(std::string(Tag) + "Start. UserId " + (Config::IsDebugDevice() ? userId : std::string("(hidden)")));
    for (auto& provider : providers) {
        RegisterProvider(std::move(provider));
    }
    // Moved only after the log line has used it, and before the providers are started, because
    // they receive the stored copy.
    _userId = std::move(userId);
    StartProvidersInitialization();
}

Manager::~Manager() { StopWaiting(); }

void Manager::StopWaiting() {
    {
        // Set under the mutex so that a waiter cannot check the flag, miss the notification and
        // then sleep for a full poll interval.
        std::lock_guard lock(_stopMutex);
        _stopping = true;
    }
    _stopWake.notify_all();
    for (auto& thread : _threads) {
        // After a join the thread is no longer joinable, which makes a second call do nothing
        // here.
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void Manager::RegisterProvider(std::shared_ptr<IProvider> provider) {
    // Null is ignored, and duplicates are found by pointer: two separate objects of the same type
    // are both kept.
    if (provider && std::find(_providers.begin(), _providers.end(), provider) == _providers.end()) {
        _providers.push_back(std::move(provider));
    }
}

void Manager::StartProvidersInitialization() {
    // Taken before any provider starts, so the work counts as pending until the completion step
    // releases it.
    _pending = Engine::OutsideWork::Begin();
    std::vector<std::shared_ptr<IProvider>> started;
    for (const auto& provider : _providers) {
        try {
            provider->Initialize(_userId, _config);
            // A provider that threw is skipped here and gets no wait. It is listed as failed later
            // only if its own status is Error.
            started.push_back(provider);
        } catch (const std::exception& error) {
            Debug::LogError(std::string(Tag) + "Failed to initialize provider: " + NameOf(*provider));
            Debug::LogException(error);
        }
    }
    // A provider that answered within Initialize needs no thread: its wait would end at the
    // first look. With every provider answered, Inited is true before the constructor returns.
    std::vector<std::shared_ptr<IProvider>> waiting;
    for (auto& provider : started) {
        if (provider->GetStatus() == ModuleStatus::Initializing) {
            waiting.push_back(std::move(provider));
        } else {
            Debug::Log(std::string(Tag) + "Finish waiting for " + NameOf(*provider) + " Result " +
                       ToString(provider->GetStatus()));
        }
    }
    if (waiting.empty()) {
        Complete();
        return;
    }
    // Must be set before the first thread starts; a quick wait would otherwise decrement a count
    // of zero and completion would never see the last one.
    _waitsRunning.store(static_cast<int>(waiting.size()));
    _threads.reserve(waiting.size());
    // One deadline serves all the waits, so three silent providers together take about one
    // timeout, not three.
    const auto deadline = _wait.Now() + _wait.Timeout;
    for (auto& provider : waiting) {
        // The thread holds its own shared pointer to the provider but a bare pointer to the
        // manager, which is why the manager joins its threads before it is destroyed.
        _threads.emplace_back([this, provider, deadline] {
            if (!WaitFor(*provider, deadline)) {
                std::lock_guard lock(_stopMutex);
                _timedOut.push_back(provider);
            }
            // Called after the lock above has been released, because completion takes the same
            // non-recursive mutex.
            OnWaitEnded();
        });
    }
}

bool Manager::WaitFor(IProvider& provider, std::chrono::steady_clock::time_point deadline) {
    const std::string name = NameOf(provider);
    Debug::Log(std::string(Tag) + "Wait for " + name);
    std::unique_lock lock(_stopMutex);
    // The status is looked at before the stop flag and the clock, so a provider that has answered
    // counts as answered even when the deadline has passed.
    while (provider.GetStatus() == ModuleStatus::Initializing) {
        if (_stopping) {
            return false;
        }
        if (_wait.Now() >= deadline) {
            Debug::LogWarning(std::string(Tag) + "Stop waiting for " + name + ": no answer in " +
                              std::to_string(_wait.Timeout.count()) + " ms");
            return false;
        }
        // Releases the mutex while sleeping, so other waits and StopWaiting can take it. Waking
        // early is harmless because the loop checks everything again.
        _stopWake.wait_for(lock, _wait.PollInterval);
    }
    Debug::Log(std::string(Tag) + "Finish waiting for " + name + " Result " + ToString(provider.GetStatus()));
    return true;
}

void Manager::OnWaitEnded() {
    // fetch_sub returns the value before the subtraction: with two waits, the first to end sees 2
    // and the second sees 1, so completion runs exactly once.
    if (_waitsRunning.fetch_sub(1) == 1) {
        Complete();
    }
}

void Manager::Complete() {
    Debug::Log(std::string(Tag) + "Initialization is done");
    std::vector<std::shared_ptr<IProvider>> failed;
    {
        std::lock_guard lock(_stopMutex);
        for (const auto& provider : _providers) {
            const bool timedOut = std::find(_timedOut.begin(), _timedOut.end(), provider) != _timedOut.end();
            if (timedOut || provider->GetStatus() == ModuleStatus::Error) {
                failed.push_back(provider);
            }
        }
    }
    // Written before the release store below. A reader that sees the flag through its acquire load
    // also sees this finished list, so it needs no lock.
    _notInitialized = std::move(failed);
    _inited.store(true, std::memory_order_release);
    _pending.Release();
}

std::vector<std::shared_ptr<IProvider>> Manager::NotInitializedProviders() const {
    if (!Inited()) {
        return {};
    }
    return _notInitialized;
}

ModuleStatus Manager::GetStatus() const {
    // Failures come first: a provider that timed out may still say Initializing, yet the joint
    // status is already Error.
    if (!NotInitializedProviders().empty()) {
        return ModuleStatus::Error;
    }
    for (const auto& provider : _providers) {
        const ModuleStatus status = provider->GetStatus();
        if (status == ModuleStatus::Initializing || status == ModuleStatus::WaitingInitialization) {
            return status;
        }
    }
    // All providers can have answered while the completion step has not run yet; that short gap is
    // reported as WaitingInitialization.
    return Inited() ? ModuleStatus::Ready : ModuleStatus::WaitingInitialization;
}

void Manager::SendEvent(const std::string& group, const std::string& eventId, const Parameters* parameters) {
    // The group is compared as given, since only the event name is lower-cased: "Level_Start" goes
    // out as "level_start".
    if (_remoteConfig && _remoteConfig->IsGroupIgnored(group)) {
        return;
    }
    const std::string name = LowerInvariant(eventId);
    Debug::Log(std::string(Tag) + "Send Event " + name);
    for (const auto& provider : _providers) {
        try {
            provider->SendEvent(group, name, parameters);
        } catch (const std::exception& error) {
            Debug::LogError(std::string(Tag) + "Failed to send event to provider: " + NameOf(*provider));
            Debug::LogException(error);
        }
    }
}

void Manager::SetUserProperty(const std::string& propertyId, const std::string& value) {
    Debug::Log(std::string(Tag) + "Set Property " + propertyId + ": " + value);
    // Only the id is lower-cased; the value keeps its case. The group filter plays no part for
    // properties.
    const std::string id = LowerInvariant(propertyId);
    for (const auto& provider : _providers) {
        try {
            provider->SetUserProperty(id, value);
        } catch (const std::exception& error) {
            Debug::LogError(std::string(Tag) + "Failed to set user property to provider: " + NameOf(*provider));
            Debug::LogException(error);
        }
    }
}

} // namespace Plinth::Modules::AnalyticsSystem
