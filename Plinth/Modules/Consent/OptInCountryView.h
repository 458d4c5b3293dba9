#pragma once
// The consent view of opt-in countries (the European Economic Area and a few more): the
// disclaimer with the terms and privacy links, Accept (personalised ads) and the button
// for ads that may not be relevant (terms only). The disclaimer is a localized rich text
// given its key, fall-back and links when the view starts, so it follows the language from
// then on. Main thread only.
#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"

#include <string>
#include <utility>

namespace Plinth::Modules::Consent {

class OptInCountryView final : public ASingleButtonCountryView {
public:
    explicit OptInCountryView(ConsentCountryViewDef def = {})
        : ASingleButtonCountryView(std::move(def)), _disclaimerText(_def.DisclaimerText) {}

    static constexpr const char* DisclaimerKey = "zelk_gdpr_consent_opt_in_disclaimer";
    /// Rich text; {0} the terms link, {1} the privacy link.
    static const std::string DisclaimerFallback;

    /// The non-relevant-ads button's click: ConsentManager::AcceptTermsOnly, then
    /// OnContinueLoading.
    void NonRelevantAdsClicked();

    /// The disclaimer's localized rich text; null when the view was made without one.
    RevizIvuvo::Localization::Components::LocalizedRichText* GetDisclaimerText() const;

protected:
    /// Binds both buttons.
    void Awake() override;
    void Start() override;

private:
    Engine::Handle<RevizIvuvo::Localization::Components::LocalizedRichText> _disclaimerText;
    Engine::Subscription _nonRelevantAdsClicked;
};

} // namespace Plinth::Modules::Consent
