/*
 * Looks the key up with itself as the fallback value, so a missing translation shows the key.
 */
#include "Plinth/Modules/Localization/Components/LocalizedString.h"

#include "Plinth/Modules/Localization/LocalizationController.h"

namespace RevizIvuvo::Localization::Components {

std::string LocalizedString::ToString() const {
    return Core::LocalizationController::Get(localizationKey, localizationKey);
}

} // namespace RevizIvuvo::Localization::Components
