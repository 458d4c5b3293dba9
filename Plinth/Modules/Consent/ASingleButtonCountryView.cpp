/*
 * Turns one button click into stored consent and a signal that the view has been answered, and
 * supplies the links for the consent texts.
 */
#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "platform/engine/ui/Button.h"

namespace Plinth::Modules::Consent {

void ASingleButtonCountryView::Awake() {
    if (Engine::UI::Button* button = _def.AcceptButton.Get()) {
        _acceptClicked = button->OnClick.Subscribe([this] { AcceptButtonClicked(); });
    }
}

void ASingleButtonCountryView::AcceptButtonClicked() {
    // Comes first so that whoever hears OnContinueLoading finds the answers given. On a first
    // acceptance OnTermsAccepted is raised inside this call, before that event.
    ConsentManager::AcceptTermsAndTargetedAds();
    InvokeUserInteractionEvent();
}

std::vector<std::string> ASingleButtonCountryView::LegalLinkParameters() {
    const AppDeclinations::AppDeclinationManager* manager = AppDeclinations::AppDeclinationManager::Instance();
    if (manager == nullptr) {
        Debug::LogWarning("[Consent] No app configuration: the consent texts' legal links are empty");
        // Still two entries, so both {0} and {1} have a text to take.
        return {std::string(), std::string()};
    }
    return {manager->Android.UserAgreementLink, manager->Android.PrivacyAndPolicyLink};
}

} // namespace Plinth::Modules::Consent
