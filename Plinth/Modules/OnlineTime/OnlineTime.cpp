/*
 * Runs a fetch as one or more passes over the services. Start and a regained focus call FetchTime,
 * which opens the first pass; Update then polls the services each frame, and FinishPass either
 * ends the fetch or sets the time of the next pass. _isFetching covers the whole fetch and
 * _passRunning a single pass, so the first without the second means a retry pause.
 */
#include "Plinth/Modules/OnlineTime/OnlineTime.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/OnlineTime/OnlineTimeService.h"
#include "Plinth/Modules/OnlineTime/WorldTimeApiService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Plinth::Modules::OnlineTime {
namespace {

double RealNow() { return Engine::Time::GetRealtimeSinceStartupPrecise(); }

} // namespace

Time::DateTime OnlineTime::NowUtc() const {
    const Time::DateTime device = _deviceUtc ? _deviceUtc() : Time::DateTime::UtcNow();
    if (!_isAvailable) {
        return device;
    }
    // The online time is the answer plus the real time since it was taken: an answer of 12:00:00
    // taken at 100.0 s reads 12:00:02.5 at 102.5 s. The result is held between the answer itself
    // and the largest DateTime.
    const double elapsed = std::max(0.0, RealNow() - _localTime);
    const auto ticks = static_cast<std::int64_t>(std::llround(elapsed * Time::DateTime::TicksPerSecond));
    const std::int64_t now = std::min(_originTime.GetTicks() + ticks, Time::DateTime::MaxTicks);
    return Time::DateTime(now, Time::DateTimeKind::Utc);
}

void OnlineTime::FetchTime() {
    if (_services.empty() || _isFetching) {
        return;
    }
    _isFetching = true;
    // Forgets the pause of an earlier fetch, so a first failure waits the shortest time again.
    _retryPause = 0.0;
    StartPass();
}

void OnlineTime::SetServices(std::vector<std::shared_ptr<OnlineTimeService>> services) {
    _services = std::move(services);
    _loggedNoService = true; // chosen on purpose, nothing to report
}

void OnlineTime::SetDeviceUtcClock(std::function<Time::DateTime()> clock) { _deviceUtc = std::move(clock); }

void OnlineTime::Start() {
    // Services set before Start are kept; the default one is added only when there are none.
    if (_services.empty() && !_loggedNoService) {
        if (!WorldTimeApiService::GetHost().empty()) {
            _services.push_back(std::make_shared<WorldTimeApiService>(WorldTimeApiService::GetHost()));
        } else {
            _loggedNoService = true;
            Debug::Log("OnlineTime: no time service address is set; the game keeps the device clock");
        }
    }
    FetchTime();
}

void OnlineTime::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        FetchTime();
    }
}

void OnlineTime::StartPass() {
    _passRunning = true;
    _passAskedAny = false;
    _fetchedCount = 0;
    _fetchUpdateOpen = true;
    // The pass works on its own copy, so SetServices cannot change the list being polled or the
    // count that ends the pass.
    _passServices = _services;
    const bool online = Engine::Application::GetInternetReachability() != Engine::NetworkReachability::NotReachable;
    for (const auto& service : _passServices) {
        if (online) {
            service->DownloadAsync();
            _passAskedAny = true;
        } else {
            ++_fetchedCount; // not asked: no time from it in this pass
        }
    }
    // Offline, every service is already counted, so the pass ends here without waiting for Update.
    if (_fetchedCount >= _passServices.size()) {
        FinishPass();
    }
}

void OnlineTime::Update() {
    if (!_isFetching) {
        return;
    }
    if (!_passRunning) {
        if (RealNow() >= _nextPassAt) {
            StartPass();
        }
        return;
    }
    for (const auto& service : _passServices) {
        // PollDownload is true once per finished request, so a service is counted once in a pass.
        if (service->PollDownload()) {
            OnServiceReported(*service, service->IsAvailable());
        }
    }
    if (_fetchedCount >= _passServices.size()) {
        FinishPass();
    }
}

void OnlineTime::OnServiceReported(OnlineTimeService& service, bool answered) {
    // Later answers of the same pass are counted but do not move the clock again.
    if (answered && _fetchUpdateOpen) {
        _isAvailable = true;
        _originTime = service.NowUtc();
        _localTime = RealNow();
        _fetchUpdateOpen = false;
    }
    if (!answered && service.HadRetrievingError()) {
        Debug::LogWarning("OnlineTime: the time service gave no time: " + service.RetrievingError());
    }
    // Failures count too; otherwise one failing service would keep the pass open for good.
    ++_fetchedCount;
}

void OnlineTime::FinishPass() {
    _passRunning = false;
    _passServices.clear();
    // After a repeat fetch that got no answer, the earlier origin stays and NowUtc goes on from
    // it.
    if (_isAvailable) {
        _isFetching = false;
        _retryPause = 0.0;
        return;
    }
    // A pass that asked nobody (offline) waits the shortest pause: the first pass after the
    // connection returns should come soon. A failed request doubles the pause, up to the cap.
    _retryPause = !_passAskedAny || _retryPause <= 0.0 ? FirstRetryPauseSeconds
                                                       : std::min(_retryPause * 2.0, MaxRetryPauseSeconds);
    // With requests that keep failing, the pauses run 1, 2, 4, 8, 16, 32 and then 60 s, as 64
    // exceeds the cap; an offline pass brings it back to 1.
    _nextPassAt = RealNow() + _retryPause;
}

void OnlineTime::OnDestruction() {
    // The services' destructors stop their transfers and wait for the workers.
    _passServices.clear();
    // Both lists share ownership, so a service asked in the running pass can be destroyed only
    // after both are cleared.
    _services.clear();
}

} // namespace Plinth::Modules::OnlineTime
