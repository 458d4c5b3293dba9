#pragma once
// The base of the banner units (footer and medium rectangle): one native banner each. It
// asks for the first ad at construction and keeps the banner hidden until its wrapper
// shows it, retries a failed load after a pause, tracks the loading state and its times,
// caches the ad's size from the first ad, and turns the client's events into analytics,
// global ad events and revenue reports.
//
// Offline, a failed load is retried after a wait that doubles with each consecutive
// offline failure (capped), instead of a request every few seconds for as long as the
// device has no network; the normal wait is back once a load succeeds or a failure comes
// while the network is up.
//
// After DestroyAdUnit the unit is inert: no timer fires, no client event reaches it, and
// every call answers false, zero or empty. Main thread only (the clients raise there).
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Plinth::Modules::Advertisement::Common {
class AdTimer;
class PaidEventsSender;
} // namespace Plinth::Modules::Advertisement::Common

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

class AAdmobBanner : public virtual Api::AdUnits::IBannerUnit, public Api::ILoadingStateContainer {
public:
    using AdvertisementType = AnalyticsSystem::AdvertisementType;

    /// The ad type's global kind and its revenue-report text.
    static const std::map<AdvertisementType, std::pair<BraskAdType, std::string>>& FmAdTypeMap();

    /// The longest wait between retries while the device is offline, in seconds.
    static constexpr float MaxOfflineTryAgainTimeInSeconds = 160.0f;

    ~AAdmobBanner() override;
    AAdmobBanner(const AAdmobBanner&) = delete;
    AAdmobBanner& operator=(const AAdmobBanner&) = delete;

    // IAdMediationUnit
    std::string GetAdUnitId() const override;
    bool IsLoaded() const override;
    void DestroyAdUnit() override;

    // IAdTypeSizeInfo: zero before the first ad.
    Engine::Vector2 GetAdSizeInPixels() const override;
    Engine::Vector2 GetAdSizeInDp() const override;

    // IBannerUnit
    bool IsCurrentlyVisible() const override;
    std::string GetLatestAdResponseInfo() const override;
    void SetPositionToTop() override;
    void SetPositionToBottom() override;
    bool SetVisibility(bool setToVisible) override;

    // ILoadingStateContainer
    Api::LoadingState GetLoadingState() const override { return _loadingState; }
    const Api::LoadingStateTimes& GetLastTimesMap() const override { return _lastTimesMap; }

    /// Asks the client for a new ad (also the mediation's test-mode reload). Nothing after
    /// DestroyAdUnit.
    void LoadAd();

    /// The refresh timer; null when the unit has none (the MREC) or was destroyed.
    const Common::AdTimer* GetRefreshTimer() const { return _refreshTimer.get(); }
    /// The retry timer of the current wait; null once destroyed.
    const Common::AdTimer* GetTryAgainTimer() const { return _tryAgainTimer; }
    /// The wait the next failure would use with the network up, in seconds.
    float GetTryAgainTimeInSeconds() const { return _tryAgainTime; }
    bool IsDestroyed() const { return _client == nullptr; }

    virtual AdvertisementType GetAdType() const = 0;
    /// The global impression counter of this format.
    virtual std::int32_t GetImpressionCount() const = 0;
    /// The concrete class's name, which names its timers.
    virtual const char* GetClassName() const = 0;

protected:
    /// `paidEventsSender` may be null (no revenue report); it must outlive the unit. A
    /// refresh time of 0 or less gives no refresh timer. Call Begin() at the end of the
    /// derived constructor: it subscribes, makes the timers and asks for the first ad.
    AAdmobBanner(std::unique_ptr<Api::Clients::IAdmobFooterClient> client, Common::PaidEventsSender* paidEventsSender,
                 float refreshTimeInSeconds, float tryAgainTimeInSeconds);
    void Begin();

    virtual void HandleOnAdOpening() = 0;
    virtual void HandleOnAdLoaded();
    virtual void EmitShowImpression();

    Api::Clients::IAdmobFooterClient* Client() const { return _client.get(); }
    Common::AdTimer* RefreshTimer() const { return _refreshTimer.get(); }
    Common::AdTimer* TryAgainTimer() const { return _tryAgainTimer; }
    /// The unscaled game time of the last received ad; nullopt before the first.
    std::optional<float> GetLastLoadedGameTime() const { return _lastLoadedGameTime; }

private:
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleOnPaidEvent(std::int64_t valueMicros, const std::string& currency);
    void HandleOnAdClicked();
    void HandleOnAdImpressionRecorded();
    void CreateTimers();
    void DestroyTimers();
    /// The retry wait for this failure: the normal one online, doubled per consecutive
    /// offline failure up to the cap.
    float NextTryAgainTime();
    /// Makes the retry timer of `seconds` current (one timer per distinct wait, so a
    /// timer is never destroyed while its own callback may be running).
    void UseTryAgainTimer(float seconds);
    void SetLoadingState(Api::LoadingState state);

    std::unique_ptr<Api::Clients::IAdmobFooterClient> _client; ///< null after DestroyAdUnit
    Common::PaidEventsSender* _paidEventsSender = nullptr;      ///< may be null
    float _refreshTime = 0.0f;
    float _tryAgainTime = 0.0f;
    bool _currentlyVisible = false;
    bool _isLoaded = false;
    std::optional<Engine::Vector2> _adSizeInPixels;
    std::optional<Engine::Vector2> _adSizeInDp;
    Api::LoadingState _loadingState = Api::LoadingState::None;
    Api::LoadingStateTimes _lastTimesMap;
    std::optional<float> _lastLoadedGameTime;
    int _consecutiveOfflineFailures = 0;
    std::unique_ptr<Common::AdTimer> _refreshTimer;
    std::map<float, std::unique_ptr<Common::AdTimer>> _tryAgainTimers; ///< by wait
    Common::AdTimer* _tryAgainTimer = nullptr;                          ///< one of _tryAgainTimers
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
