#pragma once
// One stored answer of the player (the terms, or targeted ads). Main thread.
#include "platform/engine/Event.h"

namespace Plinth::Modules::Consent {

class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    /// Raised when the answer turns to "given"; not when it already was.
    virtual Engine::Event<>& OnConsentGiven() = 0;
    /// Whether this provider applies to the player's country.
    virtual bool IsActive() const = 0;
    /// The answer in memory.
    virtual bool IsConsentGiven() const = 0;
    /// An answer is stored on this install (a stored value that is not a number is not one).
    virtual bool IsDataInitialized() const = 0;
    /// Reads the stored answer; `isFirstLaunch` tells whether none was stored.
    virtual void Initialize(bool& isFirstLaunch) = 0;
    /// Turns the answer to "given", stores it and raises OnConsentGiven.
    virtual void GiveConsent() = 0;
};

} // namespace Plinth::Modules::Consent
