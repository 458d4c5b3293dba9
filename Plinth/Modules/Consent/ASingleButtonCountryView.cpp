#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"

#include "Plinth/Modules/Consent/ConsentManager.h"

namespace Plinth::Modules::Consent {

void ASingleButtonCountryView::AcceptButtonClicked() {
    ConsentManager::AcceptTermsAndTargetedAds();
    InvokeUserInteractionEvent();
}

} // namespace Plinth::Modules::Consent
