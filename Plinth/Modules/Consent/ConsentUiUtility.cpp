/*
 * Applies a changed targeted-ads answer through ConsentManager: a yes at once, a no only after the
 * player confirms it in a popup.
 */
#include "Plinth/Modules/Consent/ConsentUiUtility.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"

#include <utility>

namespace Plinth::Modules::Consent {

// With `newValue` true, `onConsentKept` is dropped without being called, so a caller must not rely
// on it for both outcomes.
void ConsentUiUtility::PromptForConsentChange(bool newValue, std::function<void()> onConsentKept) {
    if (newValue) {
        ConsentManager::TargetedAds().GiveConsent();
        return;
    }
    using RevizIvuvo::Localization::Core::LocalizationController;
    // The four texts are looked up when the question is asked, not when it is answered.
    NativePopups::NativePopups::Question(LocalizationController::Get(TitleKey),
                                         LocalizationController::Get(MessageKey), LocalizationController::Get(KeepKey),
                                         std::move(onConsentKept), LocalizationController::Get(RevokeKey),
                                         // Looked up on the answer: the provider of that moment is the one to change.
                                         [] { ConsentManager::TargetedAds().WithdrawConsent(); });
}

} // namespace Plinth::Modules::Consent
