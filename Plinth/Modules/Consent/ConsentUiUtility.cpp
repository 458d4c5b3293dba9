#include "Plinth/Modules/Consent/ConsentUiUtility.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IConsentDialog.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Localization/LocalizationController.h"

#include <utility>

namespace Plinth::Modules::Consent {
namespace {

std::shared_ptr<IConsentDialog>& Dialog() {
    static std::shared_ptr<IConsentDialog> dialog;
    return dialog;
}

} // namespace

void ConsentUiUtility::PromptForConsentChange(bool newValue, std::function<void()> onConsentKept) {
    if (newValue) {
        ConsentManager::TargetedAds().GiveConsent();
        return;
    }
    using RevizIvuvo::Localization::Core::LocalizationController;
    static NoConsentDialog none;
    // Held for the call, so a dialog replaced meanwhile is not destroyed under it.
    const std::shared_ptr<IConsentDialog> dialog = Dialog();
    IConsentDialog& target = dialog ? *dialog : none;
    target.Question(LocalizationController::Get(TitleKey), LocalizationController::Get(MessageKey),
                    LocalizationController::Get(KeepKey), std::move(onConsentKept),
                    LocalizationController::Get(RevokeKey),
                    // Looked up on the answer: the provider of that moment is the one to change.
                    [] { ConsentManager::TargetedAds().WithdrawConsent(); });
}

void ConsentUiUtility::SetDialog(std::shared_ptr<IConsentDialog> dialog) {
    Dialog() = std::move(dialog);
}

} // namespace Plinth::Modules::Consent
