#pragma once
// The ads page's "Interstitial" view: show an interstitial (the probability test passes,
// the other show rules still apply) and read its statistics, events, ad unit id and bans.
// Main thread only.
#include "debug/Pages/Ads/AAdsDebugPageData.h"

namespace Plinth::Modules::Advertisement::DebugPages {

class InterstitialAdDebugPageData final : public AAdsDebugPageData {
public:
    /// Above any draw of the show rule, so only the other rules can stop the show.
    static constexpr float ShowProbability = 100.0f;

    using AAdsDebugPageData::AAdsDebugPageData;

    std::string Name() const override { return "Interstitial"; }
    void PopulatePage() override;
    std::string CommonlyNeededInfo() override;

    std::string GetEvents();
    static std::string GetAdUnitIds();
};

} // namespace Plinth::Modules::Advertisement::DebugPages
