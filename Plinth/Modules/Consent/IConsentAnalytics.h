#pragma once
// Where the consent answers are reported to analytics: the first answer of the consent
// panel, and later changes of the targeted-ads answer. Unless one is set, ConsentManager
// reports to the analytics catalogue.
// Main thread.
namespace Plinth::Modules::Consent {

class IConsentAnalytics {
public:
    virtual ~IConsentAnalytics() = default;
    /// The panel's first answer: targeted ads accepted or not.
    virtual void SendConsentAnalytic(bool accepted) = 0;
    /// A later change of the targeted-ads answer.
    virtual void SendConsentSettingsAnalytic(bool given) = 0;
};

/// Sends nothing.
class NoConsentAnalytics final : public IConsentAnalytics {
public:
    void SendConsentAnalytic(bool /*accepted*/) override {}
    void SendConsentSettingsAnalytic(bool /*given*/) override {}
};

} // namespace Plinth::Modules::Consent
