/*
 * Adds a second answer, terms only, to the accept button of the base view, and fills the
 * disclaimer. Awake connects the clicks, Start sets the text, and a click stores the answer before
 * telling the listeners. A missing button or text is skipped.
 */
#include "Plinth/Modules/Consent/OptInCountryView.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/UiUtility.h"
#include "platform/engine/ui/Button.h"

namespace Plinth::Modules::Consent {

// The link targets are still placeholders here; Start passes the real links, terms first, in the
// order "{0}" and "{1}" expect.
const std::string OptInCountryView::DisclaimerFallback =
    "By playing our game, you confirm you accept our privacy policy and terms and conditions.\n\n" +
    UiUtility::HyperlinkUnderlined("Terms of Service", "{0}") + "        " +
    UiUtility::HyperlinkUnderlined("Privacy Policy", "{1}") +
    "\n\nThis app uses targeted advertising. Click 'Accept' to confirm you're happy for us to share your data with "
    "our partners, so you get personalised ads. You're also confirming you're over 16, and that you understand some "
    "of the ads might not be relevant.\n\nYou can change your mind later within the settings of the app. And you can "
    "find out more about our partners and how we use your data in our Privacy Policy.";

void OptInCountryView::Awake() {
    // The base binds the accept button, so leaving this call out would leave only the second
    // button working.
    ASingleButtonCountryView::Awake();
    if (Engine::UI::Button* button = _def.NonRelevantAdsButton.Get()) {
        _nonRelevantAdsClicked = button->OnClick.Subscribe([this] { NonRelevantAdsClicked(); });
    }
}

void OptInCountryView::Start() {
    if (auto* disclaimer = _disclaimerText.Get()) {
        disclaimer->SetLocalizationKey(DisclaimerKey, DisclaimerFallback, LegalLinkParameters());
    }
}

RevizIvuvo::Localization::Components::LocalizedRichText* OptInCountryView::GetDisclaimerText() const {
    return _disclaimerText.Get();
}

void OptInCountryView::NonRelevantAdsClicked() {
    // Must come before the event: listeners of OnContinueLoading expect the answer to be stored
    // already.
    ConsentManager::AcceptTermsOnly();
    InvokeUserInteractionEvent();
}

} // namespace Plinth::Modules::Consent
