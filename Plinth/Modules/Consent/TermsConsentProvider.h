#pragma once
// The terms of service and privacy policy answer under "consent3_terms". It only moves
// from not given to given. Main thread.
#include "Plinth/Modules/Consent/AConsentProvider.h"

namespace Plinth::Modules::Consent {

class TermsConsentProvider final : public AConsentProvider {
public:
    static constexpr const char* DataKey = "consent3_terms";

    bool IsActive() const override { return true; }
    std::string DataPrefsKey() const override { return DataKey; }
    /// `isFirstLaunch` is true when no answer is stored; then an accepted answer of the
    /// previous design is taken over and stored.
    void Initialize(bool& isFirstLaunch) override;
};

} // namespace Plinth::Modules::Consent
