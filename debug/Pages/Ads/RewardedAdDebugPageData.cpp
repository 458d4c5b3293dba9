/*
 * Offers two ways to show a rewarded ad and reports on the format. The normal button goes through
 * the rewarded wrapper, while the forced one reaches past it to the AdMob unit of the mediation.
 * Both pass callback sets that are filled once in the constructor and only write to the log, so no
 * reward is granted from this page.
 */
#include "debug/Pages/Ads/RewardedAdDebugPageData.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Plinth/StringFormat.h"
#include "Plinth/TypeName.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuPage.h"

namespace Plinth::Modules::Advertisement::DebugPages {

namespace {

using Mediation::Api::AdUnits::FastRewardedFailureCause;

// Gives the word used in the log lines: LogClosed(true) writes "Fast rewarded ad closed" and
// LogClosed(false) writes "Normal rewarded ad closed".
const char* Kind(bool isFast) { return isFast ? "Fast" : "Normal"; }

void LogShown(bool isFast) { Debug::Log(std::string("Reward User from ") + Kind(isFast) + " rewarded"); }
void LogReward() { Debug::Log("Should reward the user"); }
void LogCancelled() { Debug::Log("Do not reward user"); }
void LogClosed(bool isFast) { Debug::Log(std::string(Kind(isFast)) + " rewarded ad closed"); }
void LogFastFailed(FastRewardedFailureCause cause, const std::string& error) {
    Debug::LogFormat("Error loading fast rewarded ad: cause={0}, error={1}", Mediation::Api::AdUnits::ToString(cause),
                     error);
}

} // namespace

// The wrapper and the mediation unit take different callback types, so the same log functions are
// assigned twice, slot by slot. The slots are not named alike: OnAdCancelled in the first set is
// OnAdCanceled in the second.
RewardedAdDebugPageData::RewardedAdDebugPageData(AdsDebugPageCommons& commons, Debugging::DebugMenuPage& page,
                                                 Debugging::DebugMenuSystem* menuSystem, std::string& stringBuilder)
    : AAdsDebugPageData(commons, page, menuSystem, stringBuilder) {
    _loggingRewardedActions.OnAdShown = LogShown;
    _loggingRewardedActions.OnRewardUser = LogReward;
    _loggingRewardedActions.OnAdCancelled = LogCancelled;
    _loggingRewardedActions.OnAdClosed = LogClosed;
    _loggingRewardedActions.OnFastAdFailed = LogFastFailed;

    _loggingFastRewardedCallbacks.OnAdShown = LogShown;
    _loggingFastRewardedCallbacks.OnRewardUser = LogReward;
    _loggingFastRewardedCallbacks.OnAdCanceled = LogCancelled;
    _loggingFastRewardedCallbacks.OnAdClosed = LogClosed;
    _loggingFastRewardedCallbacks.OnFastAdFailed = LogFastFailed;
    // Only the forced path has this slot filled; the wrapper's set above gets no log line for a
    // request.
    _loggingFastRewardedCallbacks.OnFastAdRequested = [] { Debug::Log("Fast rewarded ad was requested"); };
}

// Uses two sources: the wrapper decides whether an ad counts as loaded, and the mediation's unit
// names the adapter. The unit is checked for null up front because it is used further down.
std::string RewardedAdDebugPageData::CommonlyNeededInfo() {
    if (const char* missing = MissingAdsStatus()) {
        return Debugging::DebugColorHelper::Gray(missing);
    }
    const auto unit = Commons.Mediation()->GetRewardedVideo();
    if (unit == nullptr) {
        return Debugging::DebugColorHelper::Gray("STATUS: Rewarded Ad not initialized");
    }
    StringBuilder.clear();
    const Wrappers::RewardedAd* rewarded = Ads::Rewarded();
    const bool available = rewarded != nullptr && rewarded->IsAvailable();
    UiUtility::AppendValue(StringBuilder, "RewardedVideo Loaded", available);
    if (available) {
        // Asked only when an ad is available. With none, the text ends after the loaded line.
        UiUtility::AppendValue(StringBuilder, "RewardedVideo info",
                               "Adapter: " + AdsDebugPageCommons::StripNamespace(unit->GetMediationAdapterClassName()));
    }
    return Debugging::DebugColorHelper::Gray(StringBuilder);
}

// The wrapper is tested first, so a missing one gives false without a call. Otherwise the result
// is the wrapper's own answer.
bool RewardedAdDebugPageData::ShowRewarded() const {
    Wrappers::RewardedAd* rewarded = Ads::Rewarded();
    return rewarded != nullptr && rewarded->Show(_loggingRewardedActions);
}

// Finds the unit through the mediation, because the on-demand call belongs to the concrete AdMob
// class and not to the unit interface. A missing mediation or unit returns false without a log
// line, while a unit of another class is logged as an error.
bool RewardedAdDebugPageData::ForceShowFastRewarded() const {
    Mediation::Api::IAdsMediation* mediation = Commons.Mediation();
    const auto unit = mediation != nullptr ? mediation->GetRewardedVideo() : nullptr;
    if (unit == nullptr) {
        return false;
    }
    // `real` is a plain pointer to the object held by `unit`, so it must not be kept beyond this
    // function.
    auto* real = dynamic_cast<Mediation::Implementation::Units::AdmobRewarded*>(unit.get());
    if (real == nullptr) {
        // The inert unit of a format that is not allowed has no on-demand ad.
        Debug::LogErrorFormat("Method {0} on object of type {1} not found", "ShowFastRewarded", FullTypeNameOf(*unit));
        return false;
    }
    return real->ShowFastRewarded(_loggingFastRewardedCallbacks);
}

// The buttons drop the bool results, so a tester learns the outcome from the log. The lambdas
// capture this object, which therefore has to outlive the page's controls.
void RewardedAdDebugPageData::PopulatePage() {
    Page.AddButton("Show Rewarded", Debugging::DebugAction("ShowRewarded", [this] { ShowRewarded(); }));
    Page.AddButton("Force Show FastRewarded",
                   Debugging::DebugAction("ForceShowFastRewarded", [this] { ForceShowFastRewarded(); }));
    Page.AddLongText("Stats", [this] { return StatsOf(BraskAdType::RewardedVideo); });
    Page.AddLongText("Events", [this] { return GetEvents(); });
    Page.AddLongText("Current Ad Unit Ids", [] { return GetAdUnitIds(); });
    Page.AddLongText("Ad Bans", [this] { return Commons.GetAdBans(BraskAdType::RewardedVideo, StringBuilder); });
}

// Normal and fast impressions are separate counters in the hub and are listed on separate lines.
// The buffer is cleared first since CommonlyNeededInfo fills it too.
std::string RewardedAdDebugPageData::GetEvents() {
    const EventManager& hub = EventManager::Instance();
    StringBuilder.clear();
    return AppendCounters({{"rewardedVideoReady", hub.GetRewardedVideoReady()},
                           {"desiredImpressionRewardedVideo", hub.GetDesiredImpressionRewardedVideo()},
                           {"impressionRewardedVideo", hub.GetImpressionRewardedVideo()},
                           {"impressionFastRewardedVideo", hub.GetImpressionFastRewardedVideo()},
                           {"rewardUser", hub.GetRewardUser()},
                           {"rewardCancelled", hub.GetRewardCancelled()}});
}

// Joins ids from two places: the normal one from the wrapper, the fast one from the ads config,
// where it is optional. An absent id leaves its label with nothing after it, so both lines are
// present whenever the module exists.
std::string RewardedAdDebugPageData::GetAdUnitIds() {
    const Ads* ads = AdsDebugPageCommons::AdsInstance();
    if (ads == nullptr) {
        return "Ads Instance is null";
    }
    const Wrappers::RewardedAd* rewarded = Ads::Rewarded();
    return "<b>ID of Rewarded</b> " + (rewarded != nullptr ? rewarded->GetAdUnitId() : std::string()) + "\n" +
           "<b>ID of Fast Rewarded</b> " + ads->GetAdsConfig().FastRewardedId.value_or(std::string());
}

} // namespace Plinth::Modules::Advertisement::DebugPages
