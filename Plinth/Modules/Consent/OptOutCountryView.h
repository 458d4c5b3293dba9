#pragma once
// The consent view of the United States and every country of neither list: targeted ads
// are already on, so the player only reads the prompt and the disclaimer with the terms
// and privacy links and presses Play (the accept button). Both texts are localized rich
// texts given their keys, fall-backs and parameters when the view starts. Main thread only.
#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"

#include <string>
#include <utility>

namespace Plinth::Modules::Consent {

class OptOutCountryView final : public ASingleButtonCountryView {
public:
    explicit OptOutCountryView(ConsentCountryViewDef def = {})
        : ASingleButtonCountryView(std::move(def)), _promptText(_def.PromptText), _disclaimerText(_def.DisclaimerText) {}

    static constexpr const char* PromptKey = "zelk_consent_opt_out_prompt";
    static constexpr const char* DisclaimerKey = "zelk_consent_opt_out_disclaimer";
    /// {0} the app's name.
    static const std::string PromptFallback;
    /// Rich text; {0} the terms link, {1} the privacy link.
    static const std::string DisclaimerFallback;

    /// The texts' localized rich texts; null when the view was made without them.
    RevizIvuvo::Localization::Components::LocalizedRichText* GetPromptText() const;
    RevizIvuvo::Localization::Components::LocalizedRichText* GetDisclaimerText() const;

protected:
    void Start() override;

private:
    Engine::Handle<RevizIvuvo::Localization::Components::LocalizedRichText> _promptText;
    Engine::Handle<RevizIvuvo::Localization::Components::LocalizedRichText> _disclaimerText;
};

} // namespace Plinth::Modules::Consent
