#pragma once
// What the ad units see of the ad clients: one client per format, made for one ad unit id.
// Every event is raised on the main thread. Positions are the ad's top-left corner in
// screen pixels from the screen's top-left corner. Main thread only.
#include "platform/engine/Event.h"

#include <cstdint>
#include <string>

namespace Plinth::Modules::Advertisement::Mediation::Api::Clients {

class IAdmobFooterClient {
public:
    virtual ~IAdmobFooterClient() = default;

    Engine::Event<> OnAdLoaded;
    Engine::Event<std::string> OnAdFailedToLoad;          ///< the library's message
    Engine::Event<std::int64_t, std::string> OnPaidEvent; ///< micros and currency code
    Engine::Event<> OnAdOpening;
    Engine::Event<> OnAdClicked;
    Engine::Event<> OnAdImpressionRecorded;

    virtual const std::string& GetAdUnitId() const = 0;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() = 0;
    virtual float GetWidthInPixels() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;

protected:
    /// Drops every handler of the events above.
    void ClearEvents() {
        OnAdLoaded.Clear();
        OnAdFailedToLoad.Clear();
        OnPaidEvent.Clear();
        OnAdOpening.Clear();
        OnAdClicked.Clear();
        OnAdImpressionRecorded.Clear();
    }
};

class IAdmobMrecClient : public IAdmobFooterClient {
public:
    using IAdmobFooterClient::Show;
    virtual void Show(int x, int y) = 0;
    virtual void SetPosition(int x, int y) = 0;
};

/// What the interstitial and the rewarded video clients share.
class IAdmobFullScreenClient {
public:
    virtual ~IAdmobFullScreenClient() = default;

    Engine::Event<> OnAdLoaded;
    Engine::Event<std::string> OnAdFailedToLoad;
    Engine::Event<> OnAdOpening;
    Engine::Event<> OnAdClosed;
    Engine::Event<std::int64_t, std::string> OnPaidEvent;
    Engine::Event<> OnAdClicked;
    Engine::Event<> OnAdImpressionRecorded;

    virtual const std::string& GetAdUnitId() const = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;

protected:
    void ClearEvents() {
        OnAdLoaded.Clear();
        OnAdFailedToLoad.Clear();
        OnAdOpening.Clear();
        OnAdClosed.Clear();
        OnPaidEvent.Clear();
        OnAdClicked.Clear();
        OnAdImpressionRecorded.Clear();
    }
};

class IAdmobInterstitialClient : public IAdmobFullScreenClient {};

class IAdmobRewardedClient : public IAdmobFullScreenClient {
public:
    Engine::Event<std::string> OnAdFailedToShow; ///< declared for the units; nothing raises it
    Engine::Event<> OnUserEarnedReward;

protected:
    void ClearEvents() {
        IAdmobFullScreenClient::ClearEvents();
        OnAdFailedToShow.Clear();
        OnUserEarnedReward.Clear();
    }
};

} // namespace Plinth::Modules::Advertisement::Mediation::Api::Clients
