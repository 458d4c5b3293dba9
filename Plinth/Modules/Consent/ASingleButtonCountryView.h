#pragma once
// A consent view whose one accept button answers both questions: the terms and targeted
// ads are accepted, stored, and the view reports the answer. Main thread only.
#include "Plinth/Modules/Consent/AConsentViewComponent.h"

namespace Plinth::Modules::Consent {

class ASingleButtonCountryView : public AConsentViewComponent {
public:
    /// The accept button's click: ConsentManager::AcceptTermsAndTargetedAds, then
    /// OnContinueLoading.
    void AcceptButtonClicked();
};

} // namespace Plinth::Modules::Consent
