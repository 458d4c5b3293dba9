#pragma once
// A consent view whose one accept button answers both questions: the terms and targeted
// ads are accepted, stored, and the view reports the answer. Main thread only.
#include "Plinth/Modules/Consent/AConsentViewComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <string>
#include <utility>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Plinth::Modules::Consent {

/// A consent view's controls, made before the view (usually its children); read by the
/// constructor. Any may be null: that control is left out.
struct ConsentCountryViewDef {
    Engine::Handle<Engine::UI::Button> AcceptButton;
    /// Opt-in views only.
    Engine::Handle<Engine::UI::Button> NonRelevantAdsButton;
    /// Rich text with the terms and privacy links.
    Engine::Handle<Engine::UI::Text> DisclaimerText;
    /// Opt-out views only.
    Engine::Handle<Engine::UI::Text> PromptText;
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
    /// Shows `text` on `target` when there is one.
    static void SetText(const Engine::Handle<Engine::UI::Text>& target, const std::string& text);

    ConsentCountryViewDef _def;

private:
    Engine::Subscription _acceptClicked;
};

} // namespace Plinth::Modules::Consent
