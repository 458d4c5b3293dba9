#pragma once
// The platform side of the ad clients: what a platform's bridge to the ad-mediation
// library offers. Its events are raised on the library's thread; the ad clients move them
// to the main thread. The operations are called on the main thread.
#include "platform/engine/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Plinth::Modules::Advertisement::Mediation::Platforms::Common {

/// The events every platform ad client raises, on the library's thread.
class IZelkAdEvents {
public:
    virtual ~IZelkAdEvents() = default;

    Engine::Event<> OnAdLoaded;
    Engine::Event<std::string> OnAdFailedToLoad;
    Engine::Event<std::int64_t, std::string> OnPaidEvent;
    Engine::Event<> OnAdClosed;
    Engine::Event<> OnAdOpening;
    Engine::Event<> OnAdClicked;
    Engine::Event<> OnAdImpressionRecorded;
};

/// The banner formats: the footer banner and, with a position of its own, the medium
/// rectangle.
class IZelkBannerClient : public IZelkAdEvents {
public:
    virtual void Create(const std::string& adUnitId) = 0;
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() = 0;
    virtual float GetWidthInPixels() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;
};

class IZelkFooterClient : public IZelkBannerClient {};

class IZelkMrecClient : public IZelkBannerClient {
public:
    using IZelkBannerClient::Show;
    virtual void Show(int x, int y) = 0;
};

/// The full-screen formats: the interstitial and the rewarded video.
class IZelkFullScreenClient : public IZelkAdEvents {
public:
    virtual void Create(const std::string& adUnitId) = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;
};

class IZelkInterstitialClient : public IZelkFullScreenClient {};

class IZelkRewardedClient : public IZelkFullScreenClient {
public:
    Engine::Event<> OnUserEarnedReward;
};

class IZelkAdmobClient {
public:
    virtual ~IZelkAdmobClient() = default;

    virtual bool IsInitialized() = 0;
    virtual std::string GetAdmobSDKVersion() = 0;
    virtual std::string GetImplementationVersion() = 0;
    virtual float GetDeviceDensity() = 0;
    virtual std::string GetAdaptersStatus() = 0;
    /// `onInitialized` runs on the library's thread.
    virtual void Initialize(bool isInOptInCountry, bool isConsentGiven, std::function<void()> onInitialized) = 0;
    virtual void InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                     const std::string& interstitialSlot, bool isPhone, const std::string& contentURL,
                                     bool isTestMode) = 0;
    virtual void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) = 0;
    virtual void EnableTestMode(bool enabled) = 0;
    /// `onAdInspectorFailedToOpen` runs on the library's thread.
    virtual void OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) = 0;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Platforms::Common
