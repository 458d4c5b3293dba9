#pragma once
// The targeted-ads answer under "targeted_ads". Which subclass holds it depends on the
// player's country (ConsentProviderFactory). Once any answer is stored, a decline
// included, it is only read back: a later launch, in whatever country, never changes it.
// Main thread.
#include "Plinth/Modules/Consent/AWithdrawableConsentProvider.h"

namespace Plinth::Modules::Consent {

class ATargetedAdsConsentProvider : public AWithdrawableConsentProvider {
public:
    static constexpr const char* DataKey = "targeted_ads";

    std::string DataPrefsKey() const override { return DataKey; }
    /// `isFirstLaunch` is true when no answer was stored; then an answer of the previous
    /// design is taken over and stored (and counts as a first launch), else
    /// OnAfterInitialization decides.
    void Initialize(bool& isFirstLaunch) override;
    /// Stores "no consent" when nothing is stored yet, so the player who chose ads that may
    /// not be relevant keeps that choice; a stored answer is left as it is.
    void DeclineConsent();

protected:
    virtual void OnAfterInitialization(bool isFirstLaunch) = 0;
};

} // namespace Plinth::Modules::Consent
