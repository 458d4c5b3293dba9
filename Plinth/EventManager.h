#pragma once
// The system-wide event hub: the ads layer, the game and the attribution module announce
// here what other modules count or react to. One instance for the whole run.
//
// Each event is an Engine::Event: subscribing gives a token that unsubscribes when dropped,
// from any thread; a raise calls the handlers in subscription order on the raising thread
// (the main thread: SDK callbacks come through ThreadManager first) and skips a handler
// whose token was dropped before the raise reached it. A throwing handler's exception
// leaves the Emit call and the handlers after it do not run for that raise.
//
// The hub counts fifteen ad events since the start of the run. Its counting handlers were
// subscribed first, so a counter moves before any other handler runs, also when no module
// listens. The counters are plain integers, written only by raises on the main thread.
// Never Clear() an event of the hub: that would drop its counting handler too.
#include "Plinth/IEventManager.h"
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "Plinth/Modules/AppsFlyer/AppsFlyerConversionData.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Plinth {

class EventManager final : public IEventManager {
public:
    using BraskAdType = Modules::Advertisement::BraskAdType;
    using AppsFlyerConversionData = Modules::AppsFlyer::AppsFlyerConversionData;

    /// The hub, made on first use (thread-safe) and kept until the process ends.
    static EventManager& Instance();

    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Ad events (arguments: none unless noted).
    Engine::Event<>& OnShowFullScreenBanner() { return _onShowFullScreenBanner; }
    Engine::Event<>& OnCloseFullScreenBanner() { return _onCloseFullScreenBanner; }
    Engine::Event<>& OnRewardedVideoReady() { return _onRewardedVideoReady; }
    Engine::Event<>& OnRewardUser() { return _onRewardUser; }
    Engine::Event<>& OnRewardCancelled() { return _onRewardCancelled; }
    Engine::Event<>& OnDesiredImpressionInterstitial() { return _onDesiredImpressionInterstitial; }
    Engine::Event<>& OnDesiredImpressionRewardedVideo() { return _onDesiredImpressionRewardedVideo; }
    Engine::Event<>& OnImpressionInterstitial() { return _onImpressionInterstitial; }
    Engine::Event<>& OnImpressionRewardedVideo() { return _onImpressionRewardedVideo; }
    Engine::Event<>& OnImpressionFastRewardedVideo() { return _onImpressionFastRewardedVideo; }
    Engine::Event<>& OnImpressionBanner() { return _onImpressionBanner; }
    Engine::Event<>& OnImpressionMrec() { return _onImpressionMrec; }
    Engine::Event<>& OnClickInterstitial() { return _onClickInterstitial; }
    Engine::Event<>& OnClickBanner() { return _onClickBanner; }
    Engine::Event<>& OnClickMrec() { return _onClickMrec; }
    /// Ad type, value in micros, currency, adapter name.
    Engine::Event<BraskAdType, std::int64_t, const std::string&, const std::string&>& OnAdPaidEvent() {
        return _onAdPaidEvent;
    }

    // Game events.
    Engine::Event<>& GameRoundFinished() override { return _gameRoundFinished; }
    Engine::Event<>& GameRoundStarted() override { return _gameRoundStarted; }
    Engine::Event<>& GameEnded() override { return _gameEnded; }
    Engine::Event<>& OnCanDistractUser() override { return _onCanDistractUser; }

    // Other events.
    Engine::Event<>& OnAudioSettingsReset() { return _onAudioSettingsReset; }
    /// Network, campaign.
    Engine::Event<const std::string&, const std::string&>& OnAttributionEventSent() { return _onAttributionEventSent; }
    Engine::Event<const AppsFlyerConversionData&>& OnConversionDataReceived() { return _onConversionDataReceived; }

    /// Raises OnShowFullScreenBanner (the interstitial opened).
    void EmitShowInterstitial() { _onShowFullScreenBanner.Raise(); }
    /// Raises OnCloseFullScreenBanner (the interstitial closed).
    void EmitCloseInterstitial() { _onCloseFullScreenBanner.Raise(); }
    void EmitRewardedVideoReady() { _onRewardedVideoReady.Raise(); }
    void EmitRewardUser() { _onRewardUser.Raise(); }
    void EmitRewardCancelled() { _onRewardCancelled.Raise(); }
    void EmitDesiredImpressionInterstitial() { _onDesiredImpressionInterstitial.Raise(); }
    void EmitDesiredImpressionRewardedVideo() { _onDesiredImpressionRewardedVideo.Raise(); }
    void EmitImpressionInterstitial() { _onImpressionInterstitial.Raise(); }
    void EmitImpressionRewardedVideo() { _onImpressionRewardedVideo.Raise(); }
    void EmitImpressionFastRewardedVideo() { _onImpressionFastRewardedVideo.Raise(); }
    void EmitImpressionBanner() { _onImpressionBanner.Raise(); }
    void EmitImpressionMrec() { _onImpressionMrec.Raise(); }
    void EmitClickInterstitial() { _onClickInterstitial.Raise(); }
    void EmitClickBanner() { _onClickBanner.Raise(); }
    void EmitClickMrec() { _onClickMrec.Raise(); }
    void EmitAdPaidEvent(BraskAdType adType, std::int64_t valueMicros, const std::string& currency,
                         const std::string& adapterName) {
        _onAdPaidEvent.Raise(adType, valueMicros, currency, adapterName);
    }
    void EmitGameRoundFinished() override { _gameRoundFinished.Raise(); }
    void EmitGameRoundStarted() { _gameRoundStarted.Raise(); }
    void EmitGameEnded() { _gameEnded.Raise(); }
    void EmitOnCanDistractUser() { _onCanDistractUser.Raise(); }
    void EmitAudioSettingsReset() { _onAudioSettingsReset.Raise(); }
    void EmitAttributionEventSent(const std::string& network, const std::string& campaign) {
        _onAttributionEventSent.Raise(network, campaign);
    }
    void EmitOnConversionDataReceived(const AppsFlyerConversionData& data) { _onConversionDataReceived.Raise(data); }

    // Counters since the start of the run.
    std::int32_t GetShowFullScreenBanner() const { return _showFullScreenBanner; }
    std::int32_t GetCloseFullScreenBanner() const { return _closeFullScreenBanner; }
    std::int32_t GetRewardedVideoReady() const { return _rewardedVideoReady; }
    std::int32_t GetRewardUser() const { return _rewardUser; }
    std::int32_t GetRewardCancelled() const { return _rewardCancelled; }
    std::int32_t GetDesiredImpressionInterstitial() const { return _desiredImpressionInterstitial; }
    std::int32_t GetDesiredImpressionRewardedVideo() const { return _desiredImpressionRewardedVideo; }
    std::int32_t GetImpressionInterstitial() const { return _impressionInterstitial; }
    std::int32_t GetImpressionRewardedVideo() const { return _impressionRewardedVideo; }
    std::int32_t GetImpressionFastRewardedVideo() const { return _impressionFastRewardedVideo; }
    std::int32_t GetImpressionBanner() const { return _impressionBanner; }
    std::int32_t GetImpressionMrec() const { return _impressionMrec; }
    std::int32_t GetClickInterstitial() const { return _clickInterstitial; }
    std::int32_t GetClickBanner() const { return _clickBanner; }
    std::int32_t GetClickMrec() const { return _clickMrec; }

    /// Banner + interstitial + medium rectangle + rewarded + fast rewarded impressions
    /// (no clicks, no desired impressions).
    std::int32_t SumOfAdsImpressions() const {
        return _impressionBanner + _impressionInterstitial + _impressionMrec + _impressionRewardedVideo +
               _impressionFastRewardedVideo;
    }
    /// Rewarded + fast rewarded impressions.
    std::int32_t GetAllRewardedVideoImpressions() const {
        return _impressionRewardedVideo + _impressionFastRewardedVideo;
    }

private:
    EventManager();
    void Count(Engine::Event<>& event, std::int32_t& counter);

    Engine::Event<> _onShowFullScreenBanner;
    Engine::Event<> _onCloseFullScreenBanner;
    Engine::Event<> _onRewardedVideoReady;
    Engine::Event<> _onRewardUser;
    Engine::Event<> _onRewardCancelled;
    Engine::Event<> _onDesiredImpressionInterstitial;
    Engine::Event<> _onDesiredImpressionRewardedVideo;
    Engine::Event<> _onImpressionInterstitial;
    Engine::Event<> _onImpressionRewardedVideo;
    Engine::Event<> _onImpressionFastRewardedVideo;
    Engine::Event<> _onImpressionBanner;
    Engine::Event<> _onImpressionMrec;
    Engine::Event<> _onClickInterstitial;
    Engine::Event<> _onClickBanner;
    Engine::Event<> _onClickMrec;
    Engine::Event<BraskAdType, std::int64_t, const std::string&, const std::string&> _onAdPaidEvent;
    Engine::Event<> _gameRoundFinished;
    Engine::Event<> _gameRoundStarted;
    Engine::Event<> _gameEnded;
    Engine::Event<> _onCanDistractUser;
    Engine::Event<> _onAudioSettingsReset;
    Engine::Event<const std::string&, const std::string&> _onAttributionEventSent;
    Engine::Event<const AppsFlyerConversionData&> _onConversionDataReceived;

    std::int32_t _showFullScreenBanner = 0;
    std::int32_t _closeFullScreenBanner = 0;
    std::int32_t _rewardedVideoReady = 0;
    std::int32_t _rewardUser = 0;
    std::int32_t _rewardCancelled = 0;
    std::int32_t _desiredImpressionInterstitial = 0;
    std::int32_t _desiredImpressionRewardedVideo = 0;
    std::int32_t _impressionInterstitial = 0;
    std::int32_t _impressionRewardedVideo = 0;
    std::int32_t _impressionFastRewardedVideo = 0;
    std::int32_t _impressionBanner = 0;
    std::int32_t _impressionMrec = 0;
    std::int32_t _clickInterstitial = 0;
    std::int32_t _clickBanner = 0;
    std::int32_t _clickMrec = 0;

    std::vector<Engine::Subscription> _counting; ///< the hub's own handlers, kept for the run
};

} // namespace Plinth
