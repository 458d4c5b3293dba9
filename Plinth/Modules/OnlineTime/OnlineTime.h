#pragma once
// The online clock component, kept for the whole run: UTC time fetched from online time
// services, then advanced by the time elapsed on the engine's monotonic real clock, so
// moving the device's clock does not move it. The services are asked in parallel and the
// first answer of a pass wins. A pass in which nothing answered is tried again after a
// pause that doubles from 1 s up to 60 s (a pass while offline asks nothing and waits
// the shortest pause), instead of hammering a failing service every frame. A fetch starts
// when the component starts and again each time the app regains focus; after the first
// answer, a fetch ends after one pass whatever it gives. Main thread.
#include "Plinth/Modules/OnlineTime/IOnlineTime.h"
#include "Plinth/PersistentSingletonComponent.h"

#include <functional>
#include <memory>
#include <vector>

namespace Plinth::Modules::OnlineTime {

class OnlineTime final : public PersistentSingletonComponent<OnlineTime>, public IOnlineTime {
public:
    static constexpr double FirstRetryPauseSeconds = 1.0;
    static constexpr double MaxRetryPauseSeconds = 60.0;

    Time::DateTime NowUtc() const override;
    bool IsAvailable() const override { return _isAvailable; }
    const std::vector<std::shared_ptr<OnlineTimeService>>& Services() const override { return _services; }
    void FetchTime() override;

    /// Replaces the services (tests, the debug menu); a running fetch goes on with the old.
    void SetServices(std::vector<std::shared_ptr<OnlineTimeService>> services);
    /// The device's UTC clock, used only before the first answer; tests give a hand one.
    void SetDeviceUtcClock(std::function<Time::DateTime()> clock);

    bool IsFetching() const { return _isFetching; }
    /// The pause before the next pass while a fetch waits; 0 while a pass runs or none waits.
    double GetRetryPauseSeconds() const { return _passRunning || !_isFetching ? 0.0 : _retryPause; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestruction() override;

private:
    void StartPass();
    void FinishPass();
    void OnServiceReported(OnlineTimeService& service, bool answered);

    std::vector<std::shared_ptr<OnlineTimeService>> _services;
    std::vector<std::shared_ptr<OnlineTimeService>> _passServices; ///< asked in the running pass
    std::function<Time::DateTime()> _deviceUtc;
    bool _isAvailable = false;
    Time::DateTime _originTime;  ///< the UTC time of the answer taken
    double _localTime = 0.0;     ///< the real clock (seconds) when it was taken
    std::size_t _fetchedCount = 0;
    bool _fetchUpdateOpen = false;
    bool _isFetching = false;
    bool _passRunning = false;
    bool _passAskedAny = false;
    double _retryPause = 0.0;
    double _nextPassAt = 0.0;
    bool _loggedNoService = false;
};

} // namespace Plinth::Modules::OnlineTime
