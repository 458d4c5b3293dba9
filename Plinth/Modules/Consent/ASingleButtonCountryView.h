#pragma once
// A consent view whose one accept button answers both questions: the terms and targeted
// ads are accepted, stored, and the view reports the answer. Main thread only.
#include "Plinth/Modules/Consent/AConsentViewComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {
class Button;
} // namespace Engine::UI

namespace RevizIvuvo::Localization::Components {
class LocalizedRichText;
}

namespace Plinth::Modules::Consent {

/// A consent view's controls, made before the view (usually its children); read by the
/// constructor. Any may be null: that control is left out.
struct ConsentCountryViewDef {
    Engine::Handle<Engine::UI::Button> AcceptButton;
    /// Opt-in views only.
    Engine::Handle<Engine::UI::Button> NonRelevantAdsButton;
    /// The localized rich text (on the disclaimer's text object) with the terms and privacy links.
    Engine::Handle<RevizIvuvo::Localization::Components::LocalizedRichText> DisclaimerText;
    /// Opt-out views only: the localized rich text on the prompt's text object.
    Engine::Handle<RevizIvuvo::Localization::Components::LocalizedRichText> PromptText;
};

class ASingleButtonCountryView : public AConsentViewComponent {
public:
    /// The accept button's click: ConsentManager::AcceptTermsAndTargetedAds, then
    /// OnContinueLoading.
    void AcceptButtonClicked();

protected:
    explicit ASingleButtonCountryView(ConsentCountryViewDef def) : _def(std::move(def)) {}

    /// Binds the accept button.
    void Awake() override;
    /// The Android app configuration's terms link ({0}) and privacy link ({1}) of the
    /// disclaimers; empty texts (logged) without an app configuration.
    static std::vector<std::string> LegalLinkParameters();

    ConsentCountryViewDef _def;

private:
    Engine::Subscription _acceptClicked;
};

} // namespace Plinth::Modules::Consent
