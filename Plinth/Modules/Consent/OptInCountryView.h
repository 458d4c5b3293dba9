#pragma once
// The consent view of opt-in countries (the European Economic Area and a few more): the
// disclaimer with the terms and privacy links, Accept (personalised ads) and the button
// for ads that may not be relevant (terms only). The disclaimer is set when the view
// starts. Main thread only.
#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"

#include <string>
#include <utility>

namespace Plinth::Modules::Consent {

class OptInCountryView final : public ASingleButtonCountryView {
public:
    explicit OptInCountryView(ConsentCountryViewDef def = {}) : ASingleButtonCountryView(std::move(def)) {}

    static constexpr const char* DisclaimerKey = "zelk_gdpr_consent_opt_in_disclaimer";
    /// Rich text; {0} the terms link, {1} the privacy link.
    static const std::string DisclaimerFallback;

    /// The non-relevant-ads button's click: ConsentManager::AcceptTermsOnly, then
    /// OnContinueLoading.
    void NonRelevantAdsClicked();

    /// The disclaimer as set at start (empty before).
    const std::string& GetDisclaimerText() const { return _disclaimerText; }

protected:
    /// Binds both buttons.
    void Awake() override;
    void Start() override;

private:
    std::string _disclaimerText;
    Engine::Subscription _nonRelevantAdsClicked;
};

} // namespace Plinth::Modules::Consent
