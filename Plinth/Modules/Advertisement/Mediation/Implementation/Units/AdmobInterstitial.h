#pragma once
// Keeps one interstitial ready at all times: requests an ad when created, retries 10 s
// after every failed request, shows on the wrapper's request and requests the next ad as
// soon as the shown one closes. Every request uses a fresh client. The client's events
// become analytics, the global interstitial events and revenue reports.
//
// Lifetime: DestroyAdUnit stops the retry, drops the client's events and destroys the
// client; afterwards every call is a no-op answering false or empty, so a wrapper still
// holding the unit is harmless. Main thread only.
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/FullScreenClient.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/FullScreenSteps.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Plinth::Modules::Advertisement::Common {
class PaidEventsSender;
}

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobInterstitial final : public Api::AdUnits::IInterstitialUnit, public Api::ILoadingStateContainer {
public:
    static constexpr float DefaultTryAgainTimeInSeconds = 10.0f;

    using ClientCreator = std::function<std::unique_ptr<Api::Clients::IAdmobInterstitialClient>()>;

    /// Requests the first ad at once. `paidEventsSender` may be null (no revenue report);
    /// it must outlive the unit. Either action may be empty.
    AdmobInterstitial(ClientCreator clientCreator, Common::PaidEventsSender* paidEventsSender,
                      std::function<void()> defaultOnShowAction, std::function<void()> defaultOnCloseAction);
    ~AdmobInterstitial() override;
    AdmobInterstitial(const AdmobInterstitial&) = delete;
    AdmobInterstitial& operator=(const AdmobInterstitial&) = delete;

    std::string GetAdUnitId() const override;
    bool IsLoaded() const override;
    void DestroyAdUnit() override;
    std::string GetLatestAdResponseInfo() const override;
    bool Show(std::function<void()> onCloseInterstitial) override;

    Api::LoadingState GetLoadingState() const override { return _loading.state; }
    const Api::LoadingStateTimes& GetLastTimesMap() const override { return _loading.times; }

    /// Drops the current client and requests an ad with a new one. Also the retry and the
    /// mediation's test-mode reload. Nothing once destroyed.
    void Load();

    const Common::AdTimer& GetTryAgainTimer() const { return _tryAgainTimer; }

private:
    friend class Internal::FullScreenClient<Api::Clients::IAdmobInterstitialClient>;

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& error);
    void HandleAdOpening();
    void HandleAdClosed();
    void HandlePaidEvent(std::int64_t valueMicros, const std::string& currency);
    void HandleImpressionRecorded();
    void HandleAdClicked();

    Internal::LoadingRecord _loading;
    Internal::FullScreenClient<Api::Clients::IAdmobInterstitialClient> _client;
    ClientCreator _clientCreator;
    Common::PaidEventsSender* _paidEventsSender;
    Common::AdTimer _tryAgainTimer;
    std::function<void()> _defaultOnShowAction;
    std::function<void()> _defaultOnCloseAction;
    std::function<void()> _onCloseInterstitial; ///< the close action of the current show
    bool _destroyed = false;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
