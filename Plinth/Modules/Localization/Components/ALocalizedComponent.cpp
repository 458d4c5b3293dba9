/*
 * Ties the language subscription to the enabled state: enabling subscribes and refreshes,
 * disabling unsubscribes, and Start registers only if enabling has not.
 */
#include "Plinth/Modules/Localization/Components/ALocalizedComponent.h"

#include "Plinth/Modules/Localization/LocalizationController.h"

namespace RevizIvuvo::Localization::Components {

void ALocalizedComponent::Register() {
    _registered = true;
    _subscription = Core::LocalizationController::OnLocalizationUpdateEvent.Subscribe([this] { OnLocalizationUpdate(); });
    // Catches up with a language change that happened while unsubscribed.
    OnLocalizationUpdate();
}

void ALocalizedComponent::OnEnable() { Register(); }

void ALocalizedComponent::Start() {
    if (!_registered) {
        Register();
    }
}

void ALocalizedComponent::OnDisable() {
    _registered = false;
    _subscription.Reset();
}

} // namespace RevizIvuvo::Localization::Components
