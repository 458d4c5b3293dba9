#pragma once
// The base of the consent panel's views: a scene component with the answered event.
// Main thread only.
#include "Plinth/Modules/Consent/IConsentViewComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Plinth::Modules::Consent {

class AConsentViewComponent : public Engine::Component, public IConsentViewComponent {
public:
    Engine::Event<>& OnContinueLoading() override { return _onContinueLoading; }

protected:
    /// Raises OnContinueLoading.
    void InvokeUserInteractionEvent() { _onContinueLoading.Raise(); }

private:
    Engine::Event<> _onContinueLoading;
};

} // namespace Plinth::Modules::Consent
