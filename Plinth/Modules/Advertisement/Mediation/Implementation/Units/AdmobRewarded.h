#pragma once
// Keeps one rewarded ad preloaded, as the interstitial unit does: requests when created,
// retries 10 s after a failure, requests the next ad when the shown one closes. When asked
// to show with nothing ready it falls back, if it has a fast-client factory, to a new
// on-demand unit (AdmobFastRewarded) made for that one request.
//
// The on-demand units it made are kept here until each is finished (its ad closed or its
// load finally ended); a timed-out one whose late result never came is given up at the
// next on-demand request. DestroyAdUnit stops the retry, destroys the client and ends the
// pending on-demand units, so no callback runs afterwards; every later call answers false
// or empty. Main thread only.
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/FullScreenClient.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/FullScreenSteps.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Plinth::Modules::Advertisement::Common {
class PaidEventsSender;
}

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobFastRewarded;

class AdmobRewarded final : public Api::AdUnits::IRewardedUnit, public Api::ILoadingStateContainer {
public:
    static constexpr float DefaultTryAgainTimeInSeconds = 10.0f;

    using ClientCreator = std::function<std::unique_ptr<Api::Clients::IAdmobRewardedClient>()>;

    /// Requests the first ad at once. An empty `fastClientCreator` means no on-demand
    /// fallback. `paidEventsSender` may be null; it must outlive the unit.
    AdmobRewarded(ClientCreator clientCreator, ClientCreator fastClientCreator,
                  Common::PaidEventsSender* paidEventsSender, std::function<void()> defaultOnShowAction,
                  std::function<void()> defaultOnCloseAction);
    ~AdmobRewarded() override;
    AdmobRewarded(const AdmobRewarded&) = delete;
    AdmobRewarded& operator=(const AdmobRewarded&) = delete;

    std::string GetAdUnitId() const override;
    bool IsLoaded() const override;
    void DestroyAdUnit() override;
    std::string GetMediationAdapterClassName() const override;
    /// Shows the preloaded ad when it is ready; otherwise starts an on-demand request when
    /// there is a fast-client factory. False when neither, or once destroyed.
    bool Show(const Api::AdUnits::RewardedAdCallbacks& rewardedAdCallbacks) override;

    Api::LoadingState GetLoadingState() const override { return _loading.state; }
    const Api::LoadingStateTimes& GetLastTimesMap() const override { return _loading.times; }

    /// Drops the current client and requests an ad with a new one. Also the retry and the
    /// mediation's test-mode reload. Nothing once destroyed.
    void Load();
    /// Starts an on-demand request whatever the preloaded ad's state (also the debug view's
    /// way in). False without a fast-client factory or once destroyed.
    bool ShowFastRewarded(const Api::AdUnits::RewardedAdCallbacks& rewardedAdCallbacks);

    /// On-demand requests not over yet (their units are kept here).
    std::size_t GetPendingFastRewardedCount() const;
    const Common::AdTimer& GetTryAgainTimer() const { return _tryAgainTimer; }

private:
    friend class Internal::FullScreenClient<Api::Clients::IAdmobRewardedClient>;

    void PruneFastUnits();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& error);
    void HandleAdOpening();
    void HandleUserEarnedReward();
    void HandleAdClosed();
    void HandlePaidEvent(std::int64_t valueMicros, const std::string& currency);
    void HandleImpressionRecorded();
    void HandleAdClicked();

    Internal::LoadingRecord _loading;
    Internal::FullScreenClient<Api::Clients::IAdmobRewardedClient> _client;
    ClientCreator _clientCreator;
    ClientCreator _fastClientCreator;
    Common::PaidEventsSender* _paidEventsSender;
    Common::AdTimer _tryAgainTimer;
    bool _mustReward = false;
    std::function<void()> _defaultOnShowAction;
    std::function<void()> _defaultOnCloseAction;
    Api::AdUnits::RewardedAdCallbacks _callbacks; ///< of the current show
    std::vector<std::shared_ptr<AdmobFastRewarded>> _fastUnits;
    bool _destroyed = false;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
