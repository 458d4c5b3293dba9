#include "debug/Pages/Ads/FooterAdDebugPageData.h"

#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuPage.h"

namespace Plinth::Modules::Advertisement::DebugPages {

namespace {

using Debugging::DebugAction;

/// Runs `step` on the footer wrapper when the ads module has one.
template <class Step>
DebugAction OnFooter(const char* method, Step step) {
    return DebugAction(method, [step] {
        if (Wrappers::FooterAd* footer = Ads::Footer()) {
            step(*footer);
        }
    });
}

} // namespace

std::string FooterAdDebugPageData::CommonlyNeededInfo() {
    if (const char* missing = MissingAdsStatus()) {
        return Debugging::DebugColorHelper::Gray(missing);
    }
    const auto unit = Commons.Mediation()->GetFooterBanner();
    if (unit == nullptr) {
        return Debugging::DebugColorHelper::Gray("STATUS: Footer Ad not initialized");
    }
    StringBuilder.clear();
    const bool loaded = unit->IsLoaded();
    UiUtility::AppendValue(StringBuilder, "Footer Loaded", loaded);
    if (loaded) {
        const std::string adapter = unit->GetLatestAdResponseInfo();
        UiUtility::AppendValue(StringBuilder, "Footer info",
                               "Adapter: " + (adapter.empty() ? std::string("N/A") : AdsDebugPageCommons::StripNamespace(adapter)));
    }
    UiUtility::AppendValue(StringBuilder, "Footer Visible", Ads::IsFooterVisible());
    return Debugging::DebugColorHelper::Gray(StringBuilder);
}

void FooterAdDebugPageData::PopulatePage() {
    Page.AddButton("Show Footer", OnFooter("Show", [](Wrappers::FooterAd& footer) { footer.Show(); }), true);
    Page.AddButton("Hide footer", OnFooter("Hide", [](Wrappers::FooterAd& footer) { footer.Hide(); }), true);
    Page.AddButton("Show Footer Top Centered",
                   OnFooter("ShowOnTop", [](Wrappers::FooterAd& footer) { footer.ShowOnTop(); }), true);
    Page.AddButton("Show Footer Bottom Centered",
                   OnFooter("ShowOnBottom", [](Wrappers::FooterAd& footer) { footer.ShowOnBottom(); }), true);
    Page.AddButton("Remove all Footer visibility bans",
                   DebugAction("RemoveAllBans", [] { AdVisibilityBanManager::RemoveAllBans(BraskAdType::Banner); }));
    Page.AddLongText("Events", [this] { return GetEvents(); });
    Page.AddLongText("Current Ad Unit Ids", [] { return GetAdUnitIds(); });
    Page.AddLongText("Ad Bans", [this] { return Commons.GetAdBans(BraskAdType::Banner, StringBuilder); });
}

std::string FooterAdDebugPageData::GetEvents() {
    const EventManager& hub = EventManager::Instance();
    StringBuilder.clear();
    return AppendCounters({{nullptr, 0},
                           {"impressionBanner", hub.GetImpressionBanner()},
                           {"clickBanner", hub.GetClickBanner()},
                           {nullptr, 0},
                           {"showFullScreenBanner", hub.GetShowFullScreenBanner()},
                           {"closeFullScreenBanner", hub.GetCloseFullScreenBanner()}});
}

std::string FooterAdDebugPageData::GetAdUnitIds() {
    if (AdsDebugPageCommons::AdsInstance() == nullptr) {
        return "Ads Instance is null";
    }
    const Wrappers::FooterAd* footer = Ads::Footer();
    return "<b>ID of Footer</b> " + (footer != nullptr ? footer->GetAdUnitId() : std::string());
}

} // namespace Plinth::Modules::Advertisement::DebugPages
