#pragma once
// Changing the targeted-ads answer after the consent panel, from the legal screen.
// Main thread.
#include <functional>
#include <memory>

namespace Plinth::Modules::Consent {

class IConsentDialog;

class ConsentUiUtility {
public:
    static constexpr const char* TitleKey = "zelk_gdpr_consent_settings_popup_title";
    static constexpr const char* MessageKey = "zelk_gdpr_consent_settings_popup_message";
    static constexpr const char* KeepKey = "zelk_gdpr_consent_settings_popup_keep";
    static constexpr const char* RevokeKey = "zelk_gdpr_consent_settings_popup_revoke";

    /// `newValue` true gives targeted-ads consent at once. False asks first: "keep" runs
    /// `onConsentKept` (may be empty), "revoke" withdraws the consent.
    static void PromptForConsentChange(bool newValue, std::function<void()> onConsentKept);

    /// The dialog that asks; null goes back to the one that shows nothing.
    static void SetDialog(std::shared_ptr<IConsentDialog> dialog);
};

} // namespace Plinth::Modules::Consent
