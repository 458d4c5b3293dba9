#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"

#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"

namespace Plinth::Modules::CrossPromo {

void UiMiniStoreIconsPanel::Open(const ICrossPromoLocationDefiner* location, bool /*isIgnoreTimeScale*/) {
    _locationName = location != nullptr ? location->LocationName() : std::string();
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    OnOpen.Raise();
}

void UiMiniStoreIconsPanel::Close(bool /*isIgnoreTimeScale*/) {
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    OnClose.Raise();
}

} // namespace Plinth::Modules::CrossPromo
