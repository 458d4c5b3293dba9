#pragma once
// The steps the preloaded and the on-demand rewarded units share. Included only from this
// folder.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Plinth::Modules::Advertisement::Common {
class PaidEventsSender;
}

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal {

/// The close of a shown ad: takes the show's callbacks and earned flag (so they are used once
/// however many closes come), then runs the default close action, OnAdClosed (told whether
/// the ad was on-demand) and RewardOrCancel. The default action is copied before it runs: it
/// may destroy the unit that holds the arguments, and nothing of the unit is read after it.
void CloseRewarded(const char* unitName, Api::AdUnits::RewardedAdCallbacks& callbacks, bool& mustReward,
                   const std::function<void()>& defaultOnCloseAction, bool isFastRewarded);

/// After the close: "<unit>: REWARD USER", OnRewardUser and the global reward event when
/// the reward was earned, else the cancel line, OnAdCanceled and the global cancel event.
void RewardOrCancel(const char* unitName, const Api::AdUnits::RewardedAdCallbacks& callbacks, bool mustReward);

/// One paid rewarded impression: the revenue report (when there is a sender) with the count
/// of all rewarded impressions, then the global paid event.
void ReportRewardedPaidEvent(Common::PaidEventsSender* sender, std::int64_t valueMicros, const std::string& currency,
                             const std::string& adUnitId, const std::string& adapter);

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal
