/*
 * Ends a rewarded show and reports its revenue. CloseRewarded empties the unit's stored callbacks
 * and earned flag into locals, runs the close actions and hands the outcome to RewardOrCancel.
 * Caller actions go through InvokeGuarded, so one that throws does not hold back the global events
 * emitted after it.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/RewardedSteps.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/GuardedCall.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal {

void CloseRewarded(const char* unitName, Api::AdUnits::RewardedAdCallbacks& callbacks, bool& mustReward,
                   const std::function<void()>& defaultOnCloseAction, bool isFastRewarded) {
    // Both arguments are emptied before anything is called, since the default action may destroy
    // the unit that holds them; the later steps read only the locals. Clearing the flag also keeps
    // a reward from counting again at the next close.
    const Api::AdUnits::RewardedAdCallbacks taken = std::exchange(callbacks, {});
    const bool rewarded = std::exchange(mustReward, false);
    InvokeGuarded(unitName, "defaultOnCloseAction", defaultOnCloseAction);
    InvokeGuarded(unitName, "OnAdClosed", taken.OnAdClosed, isFastRewarded);
    RewardOrCancel(unitName, taken, rewarded);
}

void RewardOrCancel(const char* unitName, const Api::AdUnits::RewardedAdCallbacks& callbacks, bool mustReward) {
    if (mustReward) {
        Debug::LogFormat("{0}: REWARD USER", unitName);
        InvokeGuarded(unitName, "OnRewardUser", callbacks.OnRewardUser);
        // Emitted even when OnRewardUser is unset or threw.
        EventManager::Instance().EmitRewardUser();
    } else {
        Debug::LogFormat("{0}: USER CANCELLED. Do NOT Reward User", unitName);
        InvokeGuarded(unitName, "OnAdCanceled", callbacks.OnAdCanceled);
        EventManager::Instance().EmitRewardCancelled();
    }
}

void ReportRewardedPaidEvent(Common::PaidEventsSender* sender, std::int64_t valueMicros, const std::string& currency,
                             const std::string& adUnitId, const std::string& adapter) {
    // Without a sender only the revenue report is skipped; the global paid event still goes out.
    if (sender != nullptr) {
        sender->SendLtvEvent(valueMicros, currency, "rewarded_video", adUnitId, adapter,
                             EventManager::Instance().GetAllRewardedVideoImpressions());
    }
    EventManager::Instance().EmitAdPaidEvent(BraskAdType::RewardedVideo, valueMicros, currency, adapter);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal
