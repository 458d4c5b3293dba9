#pragma once
// Changing the targeted-ads answer after the consent panel, from the legal screen. The
// question is a native popup (NativePopups::Question); on a platform without dialogs
// nobody answers it, and the consent stays. Main thread.
#include <functional>

namespace Plinth::Modules::Consent {

class ConsentUiUtility {
public:
    static constexpr const char* TitleKey = "zelk_gdpr_consent_settings_popup_title";
    static constexpr const char* MessageKey = "zelk_gdpr_consent_settings_popup_message";
    static constexpr const char* KeepKey = "zelk_gdpr_consent_settings_popup_keep";
    static constexpr const char* RevokeKey = "zelk_gdpr_consent_settings_popup_revoke";

    /// `newValue` true gives targeted-ads consent at once. False asks first: "keep" runs
    /// `onConsentKept` (may be empty), "revoke" withdraws the consent.
    static void PromptForConsentChange(bool newValue, std::function<void()> onConsentKept);
};

} // namespace Plinth::Modules::Consent
