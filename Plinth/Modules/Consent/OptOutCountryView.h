#pragma once
// The consent view of the United States and every country of neither list: targeted ads
// are already on, so the player only reads the prompt and the disclaimer with the terms
// and privacy links and presses Play (the accept button). The texts are set when the view
// starts. Main thread only.
#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"

#include <string>
#include <utility>

namespace Plinth::Modules::Consent {

class OptOutCountryView final : public ASingleButtonCountryView {
public:
    explicit OptOutCountryView(ConsentCountryViewDef def = {}) : ASingleButtonCountryView(std::move(def)) {}

    static constexpr const char* PromptKey = "zelk_consent_opt_out_prompt";
    static constexpr const char* DisclaimerKey = "zelk_consent_opt_out_disclaimer";
    /// {0} the app's name.
    static const std::string PromptFallback;
    /// Rich text; {0} the terms link, {1} the privacy link.
    static const std::string DisclaimerFallback;

    /// The texts as set at start (empty before).
    const std::string& GetPromptText() const { return _promptText; }
    const std::string& GetDisclaimerText() const { return _disclaimerText; }

protected:
    void Start() override;

private:
    std::string _promptText;
    std::string _disclaimerText;
};

} // namespace Plinth::Modules::Consent
