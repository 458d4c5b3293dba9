#include "Plinth/EventManager.h"

namespace Plinth {

EventManager& EventManager::Instance() {
    // Never deleted: modules may still unsubscribe or raise while statics are destroyed at exit.
    static EventManager* const instance = new EventManager();
    return *instance;
}

EventManager::EventManager() {
    // Subscribed before anyone else can reach the hub, so each counter moves first.
    Count(_onShowFullScreenBanner, _showFullScreenBanner);
    Count(_onCloseFullScreenBanner, _closeFullScreenBanner);
    Count(_onRewardedVideoReady, _rewardedVideoReady);
    Count(_onRewardUser, _rewardUser);
    Count(_onRewardCancelled, _rewardCancelled);
    Count(_onDesiredImpressionInterstitial, _desiredImpressionInterstitial);
    Count(_onDesiredImpressionRewardedVideo, _desiredImpressionRewardedVideo);
    Count(_onImpressionInterstitial, _impressionInterstitial);
    Count(_onImpressionRewardedVideo, _impressionRewardedVideo);
    Count(_onImpressionFastRewardedVideo, _impressionFastRewardedVideo);
    Count(_onImpressionBanner, _impressionBanner);
    Count(_onImpressionMrec, _impressionMrec);
    Count(_onClickInterstitial, _clickInterstitial);
    Count(_onClickBanner, _clickBanner);
    Count(_onClickMrec, _clickMrec);
}

void EventManager::Count(Engine::Event<>& event, std::int32_t& counter) {
    _counting.push_back(event.Subscribe([&counter] { ++counter; }));
}

} // namespace Plinth
