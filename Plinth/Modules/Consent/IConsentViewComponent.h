#pragma once
// A view of the consent panel: it tells the panel when the player has answered on it.
#include "platform/engine/Event.h"

namespace Plinth::Modules::Consent {

class IConsentViewComponent {
public:
    virtual ~IConsentViewComponent() = default;
    /// Raised once the player's answer has been given and stored.
    virtual Engine::Event<>& OnContinueLoading() = 0;
};

} // namespace Plinth::Modules::Consent
