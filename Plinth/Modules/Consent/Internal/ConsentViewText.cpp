/*
 * Supplies the consent views with localized text and with the link values that fill its
 * placeholders.
 */
#include "Plinth/Modules/Consent/Internal/ConsentViewText.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Localization/LocalizationController.h"

namespace Plinth::Modules::Consent::Internal {

std::string LocalizedViewText(std::string_view key, std::string_view fallback,
                              const std::vector<std::string>& parameters) {
    return RevizIvuvo::Localization::Core::LocalizationController::Get(key, fallback, parameters);
}

// Callers rely on the order: element 0 fills "{0}" with the terms link, element 1 fills "{1}" with
// the privacy link. Without a configuration there are still two elements, so both placeholders get
// a value.
std::vector<std::string> LegalLinkParameters() {
    const AppDeclinations::AppDeclinationManager* manager = AppDeclinations::AppDeclinationManager::Instance();
    if (manager == nullptr) {
        Debug::LogWarning("[Consent] No app configuration: the consent texts' legal links are empty");
        return {std::string(), std::string()};
    }
    return {manager->Android.UserAgreementLink, manager->Android.PrivacyAndPolicyLink};
}

} // namespace Plinth::Modules::Consent::Internal
