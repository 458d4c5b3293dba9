#include "debug/Pages/Ads/AdsDebugPage.h"

#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "debug/Pages/Ads/FooterAdDebugPageData.h"
#include "debug/Pages/Ads/GeneralAdsDebugPageData.h"
#include "debug/Pages/Ads/InterstitialAdDebugPageData.h"
#include "debug/Pages/Ads/MrecAdDebugPageDebugData.h"
#include "debug/Pages/Ads/RewardedAdDebugPageData.h"
#include "platform/engine/ui/Button.h"

#include <string>

namespace Plinth::Modules::Advertisement::DebugPages {

AdsDebugPage::AdsDebugPage() = default;
AdsDebugPage::~AdsDebugPage() = default;

void AdsDebugPage::BuildPage() {
    _commons = std::make_unique<AdsDebugPageCommons>();
    Debugging::DebugMenuSystem* menu = GetMenuSystem();
    _generalDebugPageData = std::make_unique<GeneralAdsDebugPageData>(*_commons, *this, menu, StringBuilder);
    _mrecPageDebugData = std::make_unique<MrecAdDebugPageDebugData>(*_commons, *this, menu, StringBuilder);
    _interstitialDebugPageData = std::make_unique<InterstitialAdDebugPageData>(*_commons, *this, menu, StringBuilder);
    _rewardedDebugPageData = std::make_unique<RewardedAdDebugPageData>(*_commons, *this, menu, StringBuilder);
    _footerDebugPageData = std::make_unique<FooterAdDebugPageData>(*_commons, *this, menu, StringBuilder);
    PopulateAndRecreateButtons(*_generalDebugPageData, 0);
}

void AdsDebugPage::PopulateAndRecreateButtons(AAdsDebugPageData& view, int index) {
    ClearPage();
    _currentView = &view;
    AddButton("Open Ad Inspector", Debugging::DebugAction("OpenAdInspector", [this] { _commons->OpenAdInspector(); }));

    struct ViewButton {
        const char* Label;
        AAdsDebugPageData* View;
        bool Grouped;
    };
    const ViewButton viewButtons[] = {
        {"Show General Ads Data", _generalDebugPageData.get(), false},
        {"Show Footer Data", _footerDebugPageData.get(), true},
        {"Show Mrec Data", _mrecPageDebugData.get(), true},
        {"Show Interstitial Data", _interstitialDebugPageData.get(), true},
        {"Show Rewarded Data", _rewardedDebugPageData.get(), true},
    };
    for (int i = 0; i < static_cast<int>(std::size(viewButtons)); ++i) {
        AAdsDebugPageData* target = viewButtons[i].View;
        Debugging::ButtonControl* control = AddButton(
            viewButtons[i].Label,
            Debugging::DebugAction("PopulateAndRecreateButtons", [this, target, i] { PopulateAndRecreateButtons(*target, i); }),
            viewButtons[i].Grouped);
        Engine::UI::Button* button = control != nullptr ? control->Button.Get() : nullptr;
        if (button == nullptr) {
            continue;
        }
        Engine::UI::SelectableColors colours = button->GetColors();
        colours.Disabled = CurrentViewColour;
        button->SetColors(colours);
        button->SetInteractable(i != index);
    }

    for (AAdsDebugPageData* summary : {static_cast<AAdsDebugPageData*>(_footerDebugPageData.get()),
                                       static_cast<AAdsDebugPageData*>(_mrecPageDebugData.get()),
                                       static_cast<AAdsDebugPageData*>(_interstitialDebugPageData.get()),
                                       static_cast<AAdsDebugPageData*>(_rewardedDebugPageData.get())}) {
        AddLongText("", [summary] { return summary->CommonlyNeededInfo(); });
    }
    AddLongText(Debugging::DebugColorHelper::Blue("Showing Data For: " + view.Name()), std::string());
    view.PopulatePage();
}

void AdsDebugPage::Update() {
    DebugMenuPage::Update();
    // The per-frame steps run for the views that have one, whichever view is shown.
    if (_generalDebugPageData) {
        _generalDebugPageData->Update();
        _mrecPageDebugData->Update();
        _interstitialDebugPageData->Update();
    }
}

void AdsDebugPage::OnDisable() {
    if (_mrecPageDebugData) {
        _mrecPageDebugData->OnDisable();
    }
}

} // namespace Plinth::Modules::Advertisement::DebugPages
