/*
 * Builds the "Interstitial" view: a button that asks the wrapper to show an ad, and texts for load
 * state, counters, unit id and bans. Load state comes from the mediation's unit, while showing and
 * the unit id go through the wrapper, and either of them can be absent on its own.
 */
#include "debug/Pages/Ads/InterstitialAdDebugPageData.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuPage.h"

namespace Plinth::Modules::Advertisement::DebugPages {

// The missing-module check comes first because the mediation is dereferenced right after it
// without a test.
std::string InterstitialAdDebugPageData::CommonlyNeededInfo() {
    if (const char* missing = MissingAdsStatus()) {
        return Debugging::DebugColorHelper::Gray(missing);
    }
    const auto unit = Commons.Mediation()->GetInterstitial();
    if (unit == nullptr) {
        return Debugging::DebugColorHelper::Gray("STATUS: Interstitial Ad not initialized");
    }
    StringBuilder.clear();
    const bool loaded = unit->IsLoaded();
    UiUtility::AppendValue(StringBuilder, "Interstitial Loaded", loaded);
    if (loaded) {
        // The adapter is asked for only when an ad is loaded. An empty name is shown as "Adapter:
        // N/A", and any other name loses its namespace.
        const std::string adapter = unit->GetLatestAdResponseInfo();
        UiUtility::AppendValue(StringBuilder, "Interstitial info",
                               "Adapter: " + (adapter.empty() ? std::string("N/A") : AdsDebugPageCommons::StripNamespace(adapter)));
    }
    return Debugging::DebugColorHelper::Gray(StringBuilder);
}

void InterstitialAdDebugPageData::PopulatePage() {
    Page.AddButton("Show Interstitial", Debugging::DebugAction("Show", [] {
                       // The wrapper is looked up at the press, not when the page is filled, so
                       // the button follows a later ads setup. Without a wrapper the press does
                       // nothing.
                       if (Wrappers::InterstitialAd* interstitial = Ads::Interstitial()) {
                           interstitial->Show(ShowProbability, nullptr);
                       }
                   }));
    Page.AddLongText("Stats", [this] { return StatsOf(BraskAdType::Interstitial); });
    Page.AddLongText("Events", [this] { return GetEvents(); });
    Page.AddLongText("Current Ad Unit Ids", [] { return GetAdUnitIds(); });
    Page.AddLongText("Ad Bans", [this] { return Commons.GetAdBans(BraskAdType::Interstitial, StringBuilder); });
}

// The counters come from the event hub, so they can be read without the ads module. The buffer is
// cleared first because CommonlyNeededInfo writes to it as well.
std::string InterstitialAdDebugPageData::GetEvents() {
    const EventManager& hub = EventManager::Instance();
    StringBuilder.clear();
    return AppendCounters({{"desiredImpressionInterstitial", hub.GetDesiredImpressionInterstitial()},
                           {"impressionInterstitial", hub.GetImpressionInterstitial()},
                           {"clickInterstitial", hub.GetClickInterstitial()}});
}

// Tells two cases apart: no ads module gives a message, while a module without an interstitial
// wrapper gives the label with an empty id.
std::string InterstitialAdDebugPageData::GetAdUnitIds() {
    if (AdsDebugPageCommons::AdsInstance() == nullptr) {
        return "Ads Instance is null";
    }
    const Wrappers::InterstitialAd* interstitial = Ads::Interstitial();
    return "<b>ID of Interstitial</b> " + (interstitial != nullptr ? interstitial->GetAdUnitId() : std::string());
}

} // namespace Plinth::Modules::Advertisement::DebugPages
