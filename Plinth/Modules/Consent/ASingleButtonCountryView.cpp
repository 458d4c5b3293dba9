#include "Plinth/Modules/Consent/ASingleButtonCountryView.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Modules::Consent {

void ASingleButtonCountryView::Awake() {
    if (Engine::UI::Button* button = _def.AcceptButton.Get()) {
        _acceptClicked = button->OnClick.Subscribe([this] { AcceptButtonClicked(); });
    }
}

void ASingleButtonCountryView::AcceptButtonClicked() {
    ConsentManager::AcceptTermsAndTargetedAds();
    InvokeUserInteractionEvent();
}

void ASingleButtonCountryView::SetText(const Engine::Handle<Engine::UI::Text>& target, const std::string& text) {
    if (Engine::UI::Text* component = target.Get()) {
        component->SetText(text);
    }
}

} // namespace Plinth::Modules::Consent
