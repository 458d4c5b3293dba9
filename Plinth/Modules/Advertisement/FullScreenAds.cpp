#include "Plinth/Modules/Advertisement/FullScreenAds.h"

#include "Plinth/EventManager.h"
#include "platform/engine/Log.h"

#include <exception>

namespace Plinth::Modules::Advertisement {

bool InterstitialAd::Show(InterstitialShowEvent /*showEvent*/, const std::function<void()>& onClose) {
    // No unit, so the show rules never allow a show: the caller goes on at once.
    if (!onClose) {
        return false;
    }
    try {
        onClose();
    } catch (const std::exception& e) {
        Engine::WriteLog(Engine::LogType::Error, std::string("Error invoking `onClose` of interstitial ad: ") + e.what(),
                         "ads");
    }
    return false;
}

bool RewardedAd::Show(const RewardedActions& /*actions*/) {
    EventManager::Instance().EmitDesiredImpressionRewardedVideo();
    // No unit, so never a loaded ad, and fast rewarded videos come with the mediation layer.
    Engine::WriteLog(Engine::LogType::Log, "[BraskAds]: Rewarded video not available", "ads");
    return false;
}

} // namespace Plinth::Modules::Advertisement
