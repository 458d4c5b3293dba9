/*
 * Shows one of two consent views, chosen by ConsentManager::IsOptInUser, and passes its answer on
 * as the panel's own OnContinueLoading. Both views are listened to, whichever is shown, and either
 * handle may be empty.
 */
#include "Plinth/Modules/Consent/ConsentPanelView.h"

#include "Plinth/Modules/Consent/AConsentViewComponent.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "platform/engine/GameObject.h"

#include <utility>

namespace Plinth::Modules::Consent {

ConsentPanelView::ConsentPanelView(ConsentPanelViewDef def)
    : _optInCountryConsentView(std::move(def.OptInCountryConsentView)),
      _optOutCountryConsentView(std::move(def.OptOutCountryConsentView)) {}

void ConsentPanelView::Awake() {
    if (AConsentViewComponent* view = _optInCountryConsentView.Get()) {
        _optInAnswered = view->OnContinueLoading().Subscribe([this] { InvokeOnContinueLoading(); });
    }
    if (AConsentViewComponent* view = _optOutCountryConsentView.Get()) {
        _optOutAnswered = view->OnContinueLoading().Subscribe([this] { InvokeOnContinueLoading(); });
    }
}

void ConsentPanelView::Start() {
    // One value drives both views, so they are never both switched on here: true shows the opt-in
    // view and hides the opt-out one.
    const bool optIn = ConsentManager::IsOptInUser();
    if (AConsentViewComponent* view = _optInCountryConsentView.Get()) {
        view->GetGameObject()->SetActive(optIn);
    }
    if (AConsentViewComponent* view = _optOutCountryConsentView.Get()) {
        view->GetGameObject()->SetActive(!optIn);
    }
}

void ConsentPanelView::InvokeOnContinueLoading() {
    // Both subscriptions end before the raise, so a second click on either view is not passed on
    // again.
    _optInAnswered.Reset();
    _optOutAnswered.Reset();
    OnContinueLoading.Raise();
}

} // namespace Plinth::Modules::Consent
