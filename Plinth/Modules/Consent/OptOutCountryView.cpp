/*
 * Fills the prompt and the disclaimer of the view when it starts; the button handling is left
 * entirely to the base class. Each text is optional and is set independently of the other.
 */
#include "Plinth/Modules/Consent/OptOutCountryView.h"

#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/UiUtility.h"

namespace Plinth::Modules::Consent {

// "{0}" stands on a line of its own after the break, so the app's name appears below the sentence.
const std::string OptOutCountryView::PromptFallback = "Press 'Play' to start playing \n{0}";

const std::string OptOutCountryView::DisclaimerFallback =
    "By pressing \"Play\", I confirm that I have read and accepted the\n" +
    UiUtility::HyperlinkUnderlined("Terms & Conditions", "{0}") + " and " +
    UiUtility::HyperlinkUnderlined("Privacy Policy", "{1}");

void OptOutCountryView::Start() {
    if (auto* prompt = _promptText.Get()) {
        prompt->SetLocalizationKey(PromptKey, PromptFallback,
                                   {RevizIvuvo::Localization::Core::LocalizationController::GetProductName()});
    }
    if (auto* disclaimer = _disclaimerText.Get()) {
        // LegalLinkParameters returns the terms link first, matching "{0}" in the Terms link and
        // "{1}" in the Privacy Policy link of the fall-back.
        disclaimer->SetLocalizationKey(DisclaimerKey, DisclaimerFallback, LegalLinkParameters());
    }
}

RevizIvuvo::Localization::Components::LocalizedRichText* OptOutCountryView::GetPromptText() const {
    return _promptText.Get();
}

RevizIvuvo::Localization::Components::LocalizedRichText* OptOutCountryView::GetDisclaimerText() const {
    return _disclaimerText.Get();
}

} // namespace Plinth::Modules::Consent
