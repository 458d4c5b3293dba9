#pragma once
// The consent panel of the consent scene: of its two views it shows the opt-in one to
// opt-in users and the opt-out one to everyone else, and reports once that the player has
// answered on either. Scene component; main thread only.
#include "Plinth/Modules/Consent/AConsentViewComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

namespace Plinth::Modules::Consent {

/// The panel's two views (components on their own objects, usually children of the
/// panel); read by the constructor. A null view is left out.
struct ConsentPanelViewDef {
    Engine::Handle<AConsentViewComponent> OptInCountryConsentView;
    Engine::Handle<AConsentViewComponent> OptOutCountryConsentView;
};

class ConsentPanelView final : public Engine::Component {
public:
    explicit ConsentPanelView(ConsentPanelViewDef def = {});

    /// Raised once, right after the player's answer was given and stored.
    Engine::Event<> OnContinueLoading;

    AConsentViewComponent* GetOptInCountryConsentView() const { return _optInCountryConsentView.Get(); }
    AConsentViewComponent* GetOptOutCountryConsentView() const { return _optOutCountryConsentView.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void InvokeOnContinueLoading();

    Engine::Handle<AConsentViewComponent> _optInCountryConsentView;
    Engine::Handle<AConsentViewComponent> _optOutCountryConsentView;
    Engine::Subscription _optInAnswered;
    Engine::Subscription _optOutAnswered;
};

} // namespace Plinth::Modules::Consent
