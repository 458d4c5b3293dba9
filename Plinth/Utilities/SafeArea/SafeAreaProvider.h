#pragma once
// Notch sizes read live from the engine's screen: each side is the gap between the screen's
// edge and its safe area, so a rotation or a new safe area shows at the next query.
#include "Plinth/Utilities/SafeArea/INotchProvider.h"

namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders {

class SafeAreaProvider final : public INotchProvider {
public:
    float GetTopNotchHeight() const override;
    float GetBottomNotchHeight() const override;
    float GetLeftNotchWidth() const override;
    float GetRightNotchWidth() const override;
};

} // namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders
