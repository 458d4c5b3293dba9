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
};

class IAdmobMrecClient : public IAdmobFooterClient {
public:
    using IAdmobFooterClient::Show;
    virtual void Show(int x, int y) = 0;
    virtual void SetPosition(int x, int y) = 0;
};

class IAdmobInterstitialClient {
public:
    virtual ~IAdmobInterstitialClient() = default;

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
};

class IAdmobRewardedClient {
public:
    virtual ~IAdmobRewardedClient() = default;

    Engine::Event<> OnAdLoaded;
    Engine::Event<std::string> OnAdFailedToLoad;
    Engine::Event<std::string> OnAdFailedToShow; ///< declared for the units; nothing raises it
    Engine::Event<> OnAdOpening;
    Engine::Event<> OnAdClosed;
    Engine::Event<> OnUserEarnedReward;
    Engine::Event<std::int64_t, std::string> OnPaidEvent;
    Engine::Event<> OnAdClicked;
    Engine::Event<> OnAdImpressionRecorded;

    virtual const std::string& GetAdUnitId() const = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Api::Clients
