#pragma once
// The debug menu's "Ads" page: the ad inspector, five data views (General, Footer, Mrec,
// Interstitial, Rewarded) chosen by a row of buttons, the current view's button marked in
// green and not pressable. Each switch rebuilds the page; above the chosen view the
// summaries of the four format views are always shown. Reading the page never creates the
// ads module. Debug devices only. Main thread only.
#include "debug/DebugMenuPage.h"
#include "debug/Pages/Ads/AdsDebugPageCommons.h"

#include <memory>
#include <vector>

namespace Plinth::Modules::Advertisement::DebugPages {

class AAdsDebugPageData;
class FooterAdDebugPageData;
class GeneralAdsDebugPageData;
class InterstitialAdDebugPageData;
class MrecAdDebugPageDebugData;
class RewardedAdDebugPageData;

class AdsDebugPage final : public Debugging::DebugMenuPage {
public:
    /// The disabled colour of the view buttons: the current view's button shows it.
    static constexpr Engine::Color CurrentViewColour{0.0f, 1.0f, 0.0f, 1.0f};

    AdsDebugPage();
    ~AdsDebugPage() override;

    std::string GetPageTitle() const override { return "Ads"; }

    /// Rebuilds the page for `view`, marking the view button at `index`.
    void PopulateAndRecreateButtons(AAdsDebugPageData& view, int index);

    /// The views, made on the page's first showing; null before it.
    GeneralAdsDebugPageData* GetGeneralView() const { return _generalDebugPageData.get(); }
    FooterAdDebugPageData* GetFooterView() const { return _footerDebugPageData.get(); }
    MrecAdDebugPageDebugData* GetMrecView() const { return _mrecPageDebugData.get(); }
    InterstitialAdDebugPageData* GetInterstitialView() const { return _interstitialDebugPageData.get(); }
    RewardedAdDebugPageData* GetRewardedView() const { return _rewardedDebugPageData.get(); }
    /// The view the page shows now; null before the first showing.
    AAdsDebugPageData* GetCurrentView() const { return _currentView; }

protected:
    void BuildPage() override;
    void Update() override;
    void OnDisable() override;

private:
    std::unique_ptr<AdsDebugPageCommons> _commons;
    std::unique_ptr<MrecAdDebugPageDebugData> _mrecPageDebugData;
    std::unique_ptr<GeneralAdsDebugPageData> _generalDebugPageData;
    std::unique_ptr<InterstitialAdDebugPageData> _interstitialDebugPageData;
    std::unique_ptr<FooterAdDebugPageData> _footerDebugPageData;
    std::unique_ptr<RewardedAdDebugPageData> _rewardedDebugPageData;
    AAdsDebugPageData* _currentView = nullptr;
};

} // namespace Plinth::Modules::Advertisement::DebugPages
