#include "Plinth/Modules/Consent/OptOutCountryView.h"

#include "Plinth/Modules/Consent/Internal/ConsentViewText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/UiUtility.h"

namespace Plinth::Modules::Consent {

const std::string OptOutCountryView::PromptFallback = "Press 'Play' to start playing \n{0}";

const std::string OptOutCountryView::DisclaimerFallback =
    "By pressing \"Play\", I confirm that I have read and accepted the\n" +
    UiUtility::HyperlinkUnderlined("Terms & Conditions", "{0}") + " and " +
    UiUtility::HyperlinkUnderlined("Privacy Policy", "{1}");

void OptOutCountryView::Start() {
    _promptText = Internal::LocalizedViewText(
        PromptKey, PromptFallback, {RevizIvuvo::Localization::Core::LocalizationController::GetProductName()});
    _disclaimerText = Internal::LocalizedViewText(DisclaimerKey, DisclaimerFallback, Internal::LegalLinkParameters());
    SetText(_def.PromptText, _promptText);
    SetText(_def.DisclaimerText, _disclaimerText);
}

} // namespace Plinth::Modules::Consent
