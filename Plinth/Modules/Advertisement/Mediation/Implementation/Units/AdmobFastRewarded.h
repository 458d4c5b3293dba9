#pragma once
// The on-demand rewarded ad: made for one show request when no preloaded ad is ready. It
// checks the network, loads with a 10 s time-out, shows the ad the moment it arrives and
// tells the caller why it could not. It never retries or reloads.
//
// One request reports at most one failure: once a time-out (or the lack of network) has
// been told, a late no-fill is only logged, and a late ad is dropped unshown.
//
// Its owner keeps it (by shared pointer) until IsFinished(): the ad closed, the load failed
// or its late result came after a time-out, no load could start, or the unit was
// destroyed. DestroyAdUnit ends everything: no callback of the request runs afterwards.
// Main thread only.
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/FullScreenClient.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Plinth::Modules::Advertisement::Common {
class PaidEventsSender;
}

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobFastRewarded final : public Api::AdUnits::IRewardedUnit,
                                public std::enable_shared_from_this<AdmobFastRewarded> {
public:
    static constexpr float DefaultTimeout = 10.0f;

    using ClientCreator = std::function<std::unique_ptr<Api::Clients::IAdmobRewardedClient>()>;

    /// Loads nothing yet. `paidEventsSender` may be null; it must outlive the unit.
    AdmobFastRewarded(ClientCreator clientCreator, Common::PaidEventsSender* paidEventsSender,
                      std::function<void()> defaultOnShowAction, std::function<void()> defaultOnCloseAction);
    ~AdmobFastRewarded() override;
    AdmobFastRewarded(const AdmobFastRewarded&) = delete;
    AdmobFastRewarded& operator=(const AdmobFastRewarded&) = delete;

    std::string GetAdUnitId() const override;
    /// False without a client.
    bool IsLoaded() const override;
    void DestroyAdUnit() override;
    /// Empty without a client.
    std::string GetMediationAdapterClassName() const override;
    /// Keeps the callbacks; loads (and then shows on arrival) unless a loaded, unexpired ad
    /// is there, which shows at once. True unless destroyed.
    bool Show(const Api::AdUnits::RewardedAdCallbacks& rewardedAdCallbacks) override;

    /// Starts a request: without network it fails at once with NoInternet; otherwise a new
    /// client loads under the time-out.
    void Load();

    /// The client reported that its ad could not be shown; the next Show loads afresh.
    bool HasExpired() const { return _hasExpired; }
    /// The request is over and the owner may let the unit go.
    bool IsFinished() const { return _finished || _destroyed; }
    /// The load timed out and its late result has not come yet.
    bool HasTimedOut() const { return _timedOut && !IsFinished(); }

    const Common::AdTimer& GetTimeoutTimer() const { return _timeoutTimer; }

private:
    friend class Internal::FullScreenClient<Api::Clients::IAdmobRewardedClient>;

    void ReportFailure(Api::AdUnits::FastRewardedFailureCause cause, const std::string& error);

    void HandleTimeout();
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& error);
    void HandleAdFailedToShow(const std::string& error);
    void HandleAdOpening();
    void HandleUserEarnedReward();
    void HandleAdClosed();
    void HandlePaidEvent(std::int64_t valueMicros, const std::string& currency);
    void HandleImpressionRecorded();
    void HandleAdClicked();

    bool _hasExpired = false;
    Internal::FullScreenClient<Api::Clients::IAdmobRewardedClient> _client;
    ClientCreator _clientCreator;
    Common::PaidEventsSender* _paidEventsSender;
    Common::AdTimer _timeoutTimer;
    bool _timedOut = false;
    bool _mustReward = false;
    std::function<void()> _defaultOnShowAction;
    std::function<void()> _defaultOnCloseAction;
    Api::AdUnits::RewardedAdCallbacks _callbacks;
    bool _failureReported = false; ///< this request has told its one failure
    bool _finished = false;
    bool _destroyed = false;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
